// The bar of gold, diamonds and batteries that lies over all of the lobby's screens.
#pragma once

#include "foundation/ui/UIBase.h"

class LobbyScene_UI;

class LobbyScene_AssetUI : public UIBase {
public:
    static constexpr const char* kBatteryTab = "Battery";
    static constexpr const char* kGoldTab = "Gold";
    static void OpenShop(const char* tab);

    Ref<LobbyScene_UI> lobbyScene_UI;

    void Init() override;

    // Before Init these do nothing: it writes all three from the player data.
    void SetGoldCountLabel(double count) const;
    void SetDiamondCountLabel(double count) const;
    // Also switches the main screen's start button.
    void SetBatteryCountLabel(int count) const;

    // For good: the lobby's screens take no more touches.
    void SetOnInputBlock() const;
    // Shows the countdown, or hides it again.
    void ShowBatteryChargeTime() const;

private:
    void OnUpdate() override;
};
