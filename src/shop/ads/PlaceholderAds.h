// The desktop's advertising service. It contacts nobody: its one ad is a short card that says what it stands for.
#pragma once

#include "foundation/ui/UIBase.h"
#include "shop/ads/AdService.h"

namespace engine {
class ProgressBar;
}

class PlaceholderAdService : public AdService {
public:
    void Initialize(const std::string& key) override;
    Ref<RewardedAd> MakeRewardedAd(const std::string& adUnitId) override;
};

class PlaceholderAd : public RewardedAd {
public:
    void Load() override;
    bool IsReady() const override { return isReady_; }
    void Show() override;

private:
    bool isReady_ = false;
};

class PlaceholderAd_Popup : public UI_Popup {
public:
    static void Describe(Description<PlaceholderAd_Popup>& type);

    // How long it has to be watched.
    float seconds = 5;
    Ref<ProgressBar> progress;
    Ref<Label> countdown;
    // Shown until the end, and from the end on.
    Ref<SceneObject> playing, finished;
    Event<> onWatched, onClosed;

    void Init() override;
    void OnClose() override { onClosed(); }

private:
    Routine Play();
};
