/*
 * Drives the countdown to the next ad and two ad networks inside the game, with the server's
 * answers put in by hand through Deliver. Time moves by Step, so waits are counted in frames and
 * do not depend on the machine. One network is a double whose loads fail at once; the other serves
 * placeholder ads that can be watched.
 */
#include <gmock/gmock.h>

#include "game/GameTest.h"
#include "shop/ads/AdCharge.h"
#include "shop/ads/AdWrappers.h"
#include "shop/ads/PlaceholderAds.h"

namespace {

using enum EPacketType;
using testing::ElementsAre;

struct UnreachableAd : RewardedAd {
    std::vector<Time::FrameNumber> loads;

    void Load() override {
        loads.push_back(Time::Frame());
        onLoadFailed();
    }
    bool IsReady() const override { return false; }
    void Show() override { ADD_FAILURE() << "it is not ready"; }
};

struct UnreachableService : AdService {
    void Initialize(const std::string& /*key*/) override { onInitialized(); }
    Ref<RewardedAd> MakeRewardedAd(const std::string& /*adUnitId*/) override {
        // Sits on the service's own object, where the test finds it with Get.
        return sceneObject->Add<UnreachableAd>();
    }
};

using AdsTest = GameTest;

TEST_F(AdsTest, OnlyASuccessWithViewsLeftRestartsTheWait) {
    // The display runs one second ahead: 75 seconds show as 76, which is 01:16.
    Deliver(AdsCheckPacket, 75, 3);
    EXPECT_EQ(AdCharge::instance->ToString(), "01:16");
    Deliver(AdsWatchPacket, StateAdsWatch::FailNotTime, 600, 2);
    EXPECT_EQ(Player()->remainAdCnt, 3);
    // With no views left, the count is taken over but the 1800 seconds are not.
    Deliver(AdsWatchPacket, StateAdsWatch::Success, 1800, 0);
    EXPECT_EQ(Player()->remainAdCnt, 0);
    EXPECT_EQ(AdCharge::instance->ToString(), "01:16");
    Deliver(AdsWatchPacket, StateAdsWatch::Success, 1, 2);
    Step(70);
    EXPECT_EQ(AdCharge::instance->remainSecond, 0);
}

TEST_F(AdsTest, FailedLoadsAreRetriedEverMoreSlowlyUpToALimit) {
    const Ref<SceneObject> ads = SceneObject::Create("Ads");
    ads->Add<MediationRewardAd>()->service = ads->Add<UnreachableService>();
    Step();
    MediationRewardAd::Instance()->ShowRewardAdButton();
    const std::vector<Time::FrameNumber>& loads = ads->Get<UnreachableAd>()->loads;
    // The seven waits between eight loads add up to 190 seconds, which the limit has to cover.
    ASSERT_TRUE(StepUntil([&] { return loads.size() == 8; }, 200));

    std::vector<Time::FrameNumber> waits;
    for (std::size_t i = 1; i < loads.size(); ++i) waits.push_back((loads[i] - loads[i - 1]) / Time::kFramesPerSecond);
    EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64));
}

TEST_F(AdsTest, TheSecondNetworkRewardsAndLoadsAnotherAd) {
    SignIn();
    Build(R"({"components": {"PlaceholderAdService": {}, "Zarn_RewardedAds": {"service": "."}}})");
    const Ref<Zarn_RewardedAds> ads = Zarn_RewardedAds::S;
    ads->CreateAd();
    const Ref<RewardedAd> first = ads->rewardedVideoAd;
    Step(2);
    server.Drain();
    ads->ShowRewardBasedAd();
    // The reference turns empty when the watched ad is destroyed.
    ASSERT_TRUE(StepUntil([&] { return !first && ads->rewardedVideoAd->IsReady(); }));
    EXPECT_THAT(server.DrainTypes(), ElementsAre(AdsWatchPacket));
}

}  // namespace
