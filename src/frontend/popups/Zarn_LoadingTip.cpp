#include "engine/content/Description.h"
#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "foundation/managers/Managers.h"

namespace {

// Shows a different tip in its object's label every few seconds.
class Zarn_LoadingTip : public Component {
    static constexpr int kMaxIdx = 10;
    static constexpr float kSecondsPerTip = 5;

    void OnStart() override { ChangeTip(); }

    void OnUpdate() override {
        if (Time::Since(changeFrame_) > kSecondsPerTip) ChangeTip();
    }

    void ChangeTip() {
        changeFrame_ = Time::Frame();
        const int prevIdx = currentIdx_;
        while (currentIdx_ == prevIdx) currentIdx_ = Random::Looks().Range(0, kMaxIdx + 1);
        sceneObject->Get<Label>()->SetText("Tip : " + Localized(fmt::format("TipInMatchingScreen_{0}", currentIdx_)));
    }

    Time::FrameNumber changeFrame_ = 0;
    int currentIdx_ = 0;
};
REGISTER_TYPE(Zarn_LoadingTip, Component);

}  // namespace
