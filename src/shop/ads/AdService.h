// All that the game needs of an advertising service. Every event is raised on the main thread.
#pragma once

#include <string>

#include "foundation/Common.h"

class RewardedAd : public Component {
public:
    // Load ends in one of these two.
    Event<> onLoaded, onLoadFailed;
    // Show ends in onDisplayFailed, or in onDisplayed and later onHidden. Either way the ad has to be loaded again.
    Event<> onDisplayed, onDisplayFailed, onHidden;
    // While the ad is displayed.
    Event<> onClicked, onRevenuePaid, onRewardReceived;

    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    virtual void Show() = 0;
};

class AdService : public Component {
public:
    Event<> onInitialized;

    virtual void Initialize(const std::string& key) = 0;
    // The caller destroys it.
    virtual Ref<RewardedAd> MakeRewardedAd(const std::string& adUnitId) = 0;
};
