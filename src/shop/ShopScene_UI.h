// The shop's screen: the four category tabs, the robots' sub-tabs and the player's balances.
#pragma once

#include "foundation/ui/UIBase.h"
#include "shop/ShopModels.h"

class ShopScene;

class ShopScene_UI : public UI_Scene {
public:
    using Category = Zarn::Shop::ObjectType;
    using Robot = Zarn::Shop::ShopRobotSelectType;

    // Empty outside the shop, and until the screen has been set up.
    static Ref<ShopScene_UI> Current();
    // Does nothing where there is no current screen.
    static void ReleaseInput();

    bool isClosing = false;

    void Init() override;
    // Leaves for the lobby.
    void OnClose() override;
    void OnClickBackButton() { OnClose(); }
    void Clear() const;

    // The categories that are not on sale open no tab.
    void ShowItemList(Category type) const;
    void OnClickBatteryTapButton() const { ShowItemList(Category::Battery); }
    void OnClickGoldTapButton() const { ShowItemList(Category::Gold); }
    void OnClickSkinTapButton() const { ShowItemList(Category::Skin); }
    void OnClickEmotionTapButton() const { ShowItemList(Category::Emoticon); }

    void OnClickSkinZarnTap() const { ShowSkins(Robot::Zarn); }
    void OnClickSkinRirorarTap() const { ShowSkins(Robot::Rirorar); }
    void OnClickSkinRorevTap() const { ShowSkins(Robot::Rorev); }
    void OnClickSkinDivezoTap() const { ShowSkins(Robot::Divezo); }
    void OnClickEmoZarnTap() const { ShowEmoticons(Robot::Zarn); }
    void OnClickEmoRirorarTap() const { ShowEmoticons(Robot::Rirorar); }
    void OnClickEmoRorevTap() const { ShowEmoticons(Robot::Rorev); }
    void OnClickEmoDivezoTap() const { ShowEmoticons(Robot::Divezo); }

    // The block takes every touch while an ad plays.
    void ActiveBlock() const;
    void InActiveBlock() const;
    void OnPurchasedRobotSkin(int id) const;
    void OnPurchasedEmoticon(int id) const;

    // Before Init these do nothing: it writes all three from the player data.
    void SetGoldCountLabel(double count) const;
    void SetDiamondCountLabel(double count) const;
    void SetBatteryCountLabel(int count) const;

private:
    void OnUpdate() override;

    void WireButtons();
    void BuildLists() const;
    void ShowSkins(Robot robot) const;
    void ShowEmoticons(Robot robot) const;

    Ref<ShopScene> scene_;
};
