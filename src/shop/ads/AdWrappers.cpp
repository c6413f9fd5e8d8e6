/*
 * Keeps a rewarded ad loaded, shows it on request and reports an earned reward through
 * PacketTransmission. MediationRewardAd gets a single ad once its service is initialized and loads
 * that same ad again after each showing or failure. Zarn_RewardedAds makes a new ad whenever the
 * last one is hidden, and its first CreateAd has to be called from outside the class.
 */
#include "shop/ads/AdWrappers.h"

#include "engine/content/Description.h"
#include "foundation/options/Configuration.h"
#include "network/PacketTransmission.h"
#include "shop/ShopScene_UI.h"

namespace {

// The wait before another load doubles with each failure, this many times at most.
constexpr int kMostDoublings = 6;

}  // namespace

REGISTER_TYPE(MediationRewardAd, Component);
void MediationRewardAd::Describe(Description<MediationRewardAd>& type) {
    type.Field("service", &MediationRewardAd::service)
        .Operation("ShowRewardAdButton", &MediationRewardAd::ShowRewardAdButton);
}

void MediationRewardAd::OnStart() {
    auto& settings = Configuration::Get().ads;
    adUnitId = settings["mediationAdUnitId"];
    // The handler goes on before Initialize, so the event cannot be raised with nobody listening.
    service->onInitialized.Add(this, [this] { OnServiceInitialized(); });
    service->Initialize(settings["mediationKey"]);
}

void MediationRewardAd::OnServiceInitialized() {
    ad_ = service->MakeRewardedAd(adUnitId);
    // A success ends the run of failures, so the next failure waits 2 seconds again.
    ad_->onLoaded.Add(this, [this] { retryAttempt = 0; });
    ad_->onLoadFailed.Add(this, [this] { OnLoadFailed(); });
    ad_->onDisplayFailed.Add(this, [this] { OnAdOver(); });
    ad_->onHidden.Add(this, [this] { OnAdOver(); });
    ad_->onRewardReceived.Add(this, [] {
        Log::Info("보상 지급됨!");
        PacketTransmission::SendAdsWatch();
    });
    LoadRewardedAd();
}

void MediationRewardAd::LoadRewardedAd() const {
    ad_->Load();
}

void MediationRewardAd::OnLoadFailed() {
    // The count is raised before the shift, so the waits run 2, 4, 8, 16, 32 and 64 seconds; a
    // seventh failure is held to 1 << 6 and waits 64 again.
    const int seconds = 1 << std::min(kMostDoublings, ++retryAttempt);
    CallAfter(static_cast<float>(seconds), [this] { LoadRewardedAd(); });
}

void MediationRewardAd::ShowRewardAdButton() const {
    if (!ad_ || !ad_->IsReady()) return;
    // The block goes up before Show, because Show may raise onDisplayFailed before it returns.
    // OnAdOver would then lift a block that was not there yet, and the shop would stay blocked.
    if (const Ref<ShopScene_UI> shop = ShopScene_UI::Current()) shop->ActiveBlock();
    ad_->Show();
}

// Serves both a hidden ad and one that failed to display, since either way the input has to be
// freed and the ad is used up.
void MediationRewardAd::OnAdOver() const {
    ShopScene_UI::ReleaseInput();
    LoadRewardedAd();
}

REGISTER_TYPE(Zarn_RewardedAds, Component);
void Zarn_RewardedAds::Describe(Description<Zarn_RewardedAds>& type) {
    type.Field("service", &Zarn_RewardedAds::service)
        .Operation("CreateAd", &Zarn_RewardedAds::CreateAd)
        .Operation("ShowRewardBasedAd", &Zarn_RewardedAds::ShowRewardBasedAd);
}

void Zarn_RewardedAds::OnWake() {
    S = this;
    adUnitId = Configuration::Get().ads["rewardedAdUnitId"];
}

void Zarn_RewardedAds::CreateAd() {
    rewardedVideoAd = service->MakeRewardedAd(adUnitId);
    rewardedVideoAd->onLoaded.Add(this, [] { Log::Info("On Ad Loaded"); });
    rewardedVideoAd->onLoadFailed.Add(this, [] { Log::Info("On Ad Fail to load"); });
    rewardedVideoAd->onDisplayed.Add(this, [] { Log::Info("On Ad Opening"); });
    rewardedVideoAd->onDisplayFailed.Add(this, [] { Log::Info("On ad Fail to show"); });
    rewardedVideoAd->onHidden.Add(this, [this] { OnAdClosed(); });
    rewardedVideoAd->onRewardReceived.Add(this, [] {
        Log::Info("On User Earned Reward");
        PacketTransmission::SendAdsWatch();
    });
    rewardedVideoAd->Load();
}

void Zarn_RewardedAds::ShowRewardBasedAd() const {
    if (!rewardedVideoAd || !rewardedVideoAd->IsReady()) return Log::Info("Not loaded yet");
    Log::Info("ShowRewardBaseAd");
    rewardedVideoAd->Show();
}

void Zarn_RewardedAds::OnAdClosed() {
    Log::Info("On Ad Closed");
    // CreateAd overwrites rewardedVideoAd, so the old ad is destroyed while the field still points
    // to it.
    rewardedVideoAd->Destroy();
    CreateAd();
}
