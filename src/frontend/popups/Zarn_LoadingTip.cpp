#include "engine/content/Description.h"
#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "foundation/managers/Managers.h"

namespace {

// Shows a different tip in its object's label every few seconds.
class Zarn_LoadingTip : public Component {
    static constexpr float kSecondsPerTip = 5;

    void OnStart() override {
        tipText = sceneObject->Get<Label>();
        ChangeTip();
    }

    void OnUpdate() override {
        if (Time::Since(changeTimer) > kSecondsPerTip) ChangeTip();
    }

    // Never the one shown before.
    void ChangeTip() {
        changeTimer = Time::Frame();
        do {
            currentIdx = Random::Looks().Range(0, maxIdx + 1);
        } while (currentIdx == prevIdx);
        tipText->SetText("Tip : " + Localized(fmt::format("TipInMatchingScreen_{0}", currentIdx)));
        prevIdx = currentIdx;
    }

    Ref<Label> tipText;
    // The frame of the last change.
    Time::FrameNumber changeTimer = 0;
    int prevIdx = 0;
    int currentIdx = 0;
    int maxIdx = 10;
};
REGISTER_TYPE(Zarn_LoadingTip, Component);

}  // namespace
