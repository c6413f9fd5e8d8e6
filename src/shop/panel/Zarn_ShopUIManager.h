// The older shop: a panel that a scene places and whose buttons it binds. No scene does at present.
#pragma once

#include "foundation/Common.h"
#include "shop/RobotTabs.h"

namespace engine {
class Label;
}
namespace Zarn::Shop {
class EmoticonItemScrollView;
class RobotSkinItemScrollView;
}  // namespace Zarn::Shop

class Zarn_ShopUIManager : public Component {
public:
    using Robot = Zarn::Shop::ShopRobotSelectType;

    static void Describe(Description<Zarn_ShopUIManager>& type);
    static inline Ref<Zarn_ShopUIManager> S;

    Ref<SceneObject> batteryShopGO, goldShopGO, robotSkinShopGO, emoticonShopGO;
    Ref<SceneObject> optionGO, purchaseConfirmPopupPanel, notEnoughAssetNoticePanel;
    Ref<Zarn::Shop::RobotSkinItemScrollView> skinItemScrollView;
    Ref<Zarn::Shop::EmoticonItemScrollView> emoticonItemScrollView;
    Ref<Sprite> batteryBtn, goldBtn, skinBtn, emoticonBtn;
    Zarn::Shop::RobotTabs skinTapButtons, emoticonTapButtons;
    Ref<Label> batteryLabel, diamondLabel, goldLabel;
    // The sub-tab that the skins and the emoticons open with.
    Robot currSelectedSkinType = Robot::Rirorar;
    Robot curTapRobotType = Robot::Zarn;

    void ShopDataLoadDoneCallback();
    void SetDiamondCountLabel(double count) const;
    void SetGoldCountLabel(double count) const;
    void RenewShopItemState(EShopPurchase itemType, int itemID) const;

    void OnClickBatteryShopTap() { OpenCategory(batteryShopGO, batteryBtn); }
    void OnClickGoldShopTap() { OpenCategory(goldShopGO, goldBtn); }
    void OnClickRobotSkinShopTap();
    void OnClickEmoticonShopTap();

    void OnClickZarnSkinTapButton() { ShowSkins(Robot::Zarn); }
    void OnClickRirorarSkinTapButton() { ShowSkins(Robot::Rirorar); }
    void OnClickRorevSkinTapButton() { ShowSkins(Robot::Rorev); }
    void OnClickDivezoSkinTapButton() { ShowSkins(Robot::Divezo); }
    void OnClickZarnEmoticonTapButton() { ShowEmoticons(Robot::Zarn); }
    void OnClickRirorarEmoticonTapButton() { ShowEmoticons(Robot::Rirorar); }
    void OnClickRorevEmoticonTapButton() { ShowEmoticons(Robot::Rorev); }
    void OnClickDivezoEmoticonTapButton() { ShowEmoticons(Robot::Divezo); }

    // The first two only fade a panel; the other two also switch its object.
    void OnPressdownShowWindowButton(Ref<SceneObject> window);
    void OnPressdownHideButton(Ref<SceneObject> window);
    void OnPressdownPopupWindowButton(Ref<SceneObject> window);
    void OnPressdownCloseButton(Ref<SceneObject> window);

private:
    void OnWake() override { S = this; }
    void OnStart() override;
    void OnFixedUpdate() override;

    // False when it was open already.
    bool OpenCategory(Ref<SceneObject> content, Ref<Sprite> tab) const;
    void ShowSkins(Robot robot);
    void ShowEmoticons(Robot robot);
};
