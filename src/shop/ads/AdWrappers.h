// Two ways of keeping a rewarded ad ready. Both tell the server when one has earned its reward.
#pragma once

#include <string>

#include "shop/ads/AdService.h"

// The one that the shop uses: it retries a failed load for ever, and frees the shop's input when an ad is over.
class MediationRewardAd : public Component {
public:
    static void Describe(Description<MediationRewardAd>& type);
    static Ref<MediationRewardAd> Instance() { return instance; }

    Ref<AdService> service;
    std::string adUnitId;
    // Failed loads in a row.
    int retryAttempt = 0;

    void LoadRewardedAd() const;
    // Does nothing unless an ad is ready.
    void ShowRewardAdButton() const;

private:
    void OnWake() override { instance = this; }
    void OnStart() override;

    void OnServiceInitialized();
    void OnLoadFailed();
    void OnAdOver() const;

    static inline Ref<MediationRewardAd> instance;

    Ref<RewardedAd> ad_;
};

// For a second network, whose ads can each be shown once. No screen has one; it belongs on a battery cell.
class Zarn_RewardedAds : public Component {
public:
    static void Describe(Description<Zarn_RewardedAds>& type);
    static inline Ref<Zarn_RewardedAds> S;

    Ref<AdService> service;
    std::string adUnitId;
    Ref<RewardedAd> rewardedVideoAd;

    void CreateAd();
    void ShowRewardBasedAd() const;

private:
    void OnWake() override;
    void OnAdClosed();
};
