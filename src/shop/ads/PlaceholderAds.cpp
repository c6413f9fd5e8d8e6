/*
 * Plays the part of an ad network with a timed popup. Load makes the ad ready, and Show uses that
 * up and opens the popup, whose Play routine runs the countdown. The popup's onWatched becomes the
 * ad's onRewardReceived, and its onClosed becomes onHidden.
 */
#include "shop/ads/PlaceholderAds.h"

#include <cmath>

#include "engine/content/Description.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/managers/Managers.h"
#include "presentation/sound/Zarn_SoundManager.h"

namespace {

constexpr float kThanksSeconds = 1.5F;

}  // namespace

REGISTER_TYPE(PlaceholderAdService, Component);

void PlaceholderAdService::Initialize(const std::string& /*key*/) {
    CallAfter(0, [this] { onInitialized(); });
}

Ref<RewardedAd> PlaceholderAdService::MakeRewardedAd(const std::string& /*adUnitId*/) {
    return sceneObject->Add<PlaceholderAd>();
}

void PlaceholderAd::Load() {
    CallAfter(0, [this] {
        isReady_ = true;
        onLoaded();
    });
}

void PlaceholderAd::Show() {
    // Reading the flag also clears it, so a second Show without a new Load fails, and so does one
    // after a failed display.
    if (!std::exchange(isReady_, false)) return onDisplayFailed();
    const Loading<PlaceholderAd_Popup> loading = Managers::UI().ShowPopupUIAsync<PlaceholderAd_Popup>();
    if (!loading.IsValid()) return onDisplayFailed();
    loading.Then(this, [this](Ref<PlaceholderAd_Popup> popup) {
        if (!popup) return onDisplayFailed();
        popup->onWatched.Add(this, [this] { onRewardReceived(); });
        popup->onClosed.Add(this, [this] { onHidden(); });
        onDisplayed();
    });
}

REGISTER_TYPE(PlaceholderAd_Popup, UI_Popup);
void PlaceholderAd_Popup::Describe(Description<PlaceholderAd_Popup>& type) {
    type.Field("seconds", &PlaceholderAd_Popup::seconds)
        .Field("progress", &PlaceholderAd_Popup::progress)
        .Field("countdown", &PlaceholderAd_Popup::countdown)
        .Field("playing", &PlaceholderAd_Popup::playing)
        .Field("finished", &PlaceholderAd_Popup::finished);
}

void PlaceholderAd_Popup::Init() {
    UI_Popup::Init();
    StartRoutine(Play());
}

Routine PlaceholderAd_Popup::Play() {
    // The loop goes by elapsed time, not by a count of frames. With seconds at 0 the body does not
    // run, so nothing is divided by zero.
    for (const Time::FrameNumber start = Time::Frame(); Time::Since(start) < seconds;) {
        progress->SetValue(Time::Since(start) / seconds);
        // Rounded up, so with 5 seconds to watch it reads 5 at 0.2 seconds and still 1 at 4.3.
        countdown->SetText(fmt::format("{}", std::ceil(seconds - Time::Since(start))));
        co_await NextFrame();
    }
    playing->SetActive(false);
    finished->SetActive(true);
    Zarn_SoundManager::Play("sounds/interface/reward.ogg");
    // Raised before the thanks, so closing the popup during that wait does not cost the reward.
    onWatched();
    co_await WaitSeconds(kThanksSeconds);
    ClosePopupUI();
}
