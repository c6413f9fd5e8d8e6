// The shop's scene. It builds its screen behind the loading screen, and then opens the tab that the lobby asked for.
#pragma once

#include "foundation/managers/BaseScene.h"

class ShopScene : public BaseScene {
public:
    // The pieces that have finished building.
    struct Loads {
        enum : int {
            None = 0,
            ShopData = 1 << 0,
            SceneUI = 1 << 1,
            BatteryScrollView = 1 << 3,
            GoldScrollView = 1 << 5,
            RobotSkinScrollView = 1 << 6,
            EmoticonScrollView = 1 << 7,
            All = ShopData | SceneUI | BatteryScrollView | GoldScrollView | RobotSkinScrollView | EmoticonScrollView,
        };
    };

    static void Describe(Description<ShopScene>& type);
    // Marks a bought skin or emoticon as owned. Static, because the server's answer can come after the shop is left.
    static void RenewShopItemState(EShopPurchase itemType, int itemID);

    int load = Loads::None;

    void Clear() override;
    float Progress() const override;
    bool IsDone() const override { return load == Loads::All; }
    // The loading screen has gone.
    bool IsOpen() const { return isOpen_; }

    void OnBatteryScrollViewInitialized() { load |= Loads::BatteryScrollView; }
    void OnGoldScrollViewInitialized() { load |= Loads::GoldScrollView; }
    void OnSkinScrollViewInitialized() { load |= Loads::RobotSkinScrollView; }
    void OnEmoticonScrollViewInitialized() { load |= Loads::EmoticonScrollView; }
    void OnShopSceneUIInitialized() { load |= Loads::SceneUI; }

private:
    void OnStart() override;
    Routine Open();

    bool isOpen_ = false;
};
