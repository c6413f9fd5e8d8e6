// Small components that content attaches to widgets. No code needs to know them.
#include "engine/content/Description.h"
#include "foundation/Common.h"

namespace {

// A mark where the screen was touched: it shrinks and goes.
class Zarn_TouchFeedbackImage : public Component {
public:
    static void Describe(Description<Zarn_TouchFeedbackImage>& type) {
        type.Field("duration", &Zarn_TouchFeedbackImage::duration);
    }

    float duration = 0.5F;

private:
    void OnStart() override { StartRoutine(Shrink()); }

    Routine Shrink() {
        for (const Time::FrameNumber start = Time::Frame(); Time::Since(start) < duration;) {
            sceneObject->SetLocalScale(Lerp(sceneObject->LocalScale(), Vector3(0.5F), 2 * Time::kStep));
            co_await NextFrame();
        }
        sceneObject->Destroy();
    }
};
REGISTER_TYPE(Zarn_TouchFeedbackImage, Component);

class Zarn_UIRotate : public Component {
public:
    static void Describe(Description<Zarn_UIRotate>& type) { type.Field("speed", &Zarn_UIRotate::speed); }

    // Degrees per second.
    float speed = 60;

private:
    void OnFixedUpdate() override {
        sceneObject->SetLocalRotation(glm::normalize(sceneObject->LocalRotation() * Euler(0, 0, speed * Time::kStep)));
    }
};
REGISTER_TYPE(Zarn_UIRotate, Component);

}  // namespace
