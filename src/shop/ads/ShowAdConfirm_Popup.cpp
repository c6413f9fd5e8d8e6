/*
 * Asks for a yes or a no before an ad and shows the views left over the maximum, so 3 left of 5
 * reads "3 / 5". Both buttons close the popup, and OnClose frees the shop's input. Yes then asks
 * MediationRewardAd for the ad, which shows only if one is ready.
 */
#include "shop/ads/ShowAdConfirm_Popup.h"

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "shop/ShopScene_UI.h"
#include "shop/ads/AdWrappers.h"

namespace {

enum class Buttons { Yes_Btn, No_Btn };
enum class Labels { RemainViewCount_Label };

// Long enough for Init to have bound the label.
constexpr float kCountDelay = 0.05F;

}  // namespace

REGISTER_TYPE(ShowAdConfirm_Popup, UI_Popup);

void ShowAdConfirm_Popup::Init() {
    UI_Popup::Init();
    Bind<Button, Buttons>();
    Bind<Label, Labels>();
    GetButton(Buttons::No_Btn)->onClick.Add(this, [this] { ClosePopupUI(); });
    GetButton(Buttons::Yes_Btn)->onClick.Add(this, [this] { OnClickConfirm(); });
}

void ShowAdConfirm_Popup::OnEnable() {
    // The player data is read when the delay is over, and again on each enabling, so a popup that
    // is shown again has the current count.
    CallAfter(kCountDelay, [this] { ShowRemainingViews(); });
}

void ShowAdConfirm_Popup::ShowRemainingViews() const {
    GetLabel(Labels::RemainViewCount_Label)
        ->SetText(
            fmt::format("[FFFF00]{} / {}[-]", Zarn_PlayerData::instance->remainAdCnt, Zarn_PlayerData::maxAdViewCount));
}

void ShowAdConfirm_Popup::OnClickConfirm() {
    // First, since closing lifts the block that the ad is about to put up.
    ClosePopupUI();
    MediationRewardAd::Instance()->ShowRewardAdButton();
}

void ShowAdConfirm_Popup::OnClose() {
    ShopScene_UI::ReleaseInput();
}
