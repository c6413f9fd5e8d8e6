// Components for trying things out by hand. No scene of the game holds them.
#include "engine/animation/Animator.h"
#include "engine/content/Description.h"
#include "engine/content/Template.h"
#include "engine/platform/Input.h"
#include "foundation/Common.h"

namespace {

// Each press of C raises screenshotId by one.
class SaveScreenshot : public Component {
public:
    std::string screenFilePrefix = "screenshot_";
    int screenshotId = 0;

private:
    void OnUpdate() override {
        if (Input::WentDown(Key::C)) ++screenshotId;
    }
};
REGISTER_TYPE(SaveScreenshot, Component);

class AnimationTest : public Component {
    // Looked up once at the start, so the object must already have its Animator by then.
    void OnStart() override { anim_ = sceneObject->Get<Animator>(); }

    void OnUpdate() override {
        // The keys are tested one by one, so with several pressed in the same step the calls run
        // in the order M, I, S.
        if (Input::WentDown(Key::M)) anim_->Play("Movement");
        if (Input::WentDown(Key::I)) anim_->Play("Idle");
        if (Input::WentDown(Key::S)) anim_->Play("Stop");
    }

    Ref<Animator> anim_;
};
REGISTER_TYPE(AnimationTest, Component);

// Has no behaviour of its own; it only offers two fields for content to fill.
class TestScript : public Component {
public:
    static void Describe(Description<TestScript>& type) {
        type.Field("ballistaPrefab", &TestScript::ballistaPrefab).Field("customDir", &TestScript::customDir);
    }

    Ref<Template> ballistaPrefab;
    Vector3 customDir;
};
REGISTER_TYPE(TestScript, Component);

// Moves its object towards dest for as long as S is held, and stops where it is on release.
class TestScript2 : public Component {
public:
    static void Describe(Description<TestScript2>& type) {
        type.Field("dest", &TestScript2::dest).Field("speed", &TestScript2::speed);
    }

    Ref<SceneObject> dest;
    float speed = 1;

private:
    void OnUpdate() override {
        if (!Input::IsHeld(Key::S)) return;
        // One step covers at most speed * Time::kStep, so speed is a rate over time and not a
        // distance per step. dest must be set before S is held.
        sceneObject->SetPosition(MoveTowards(sceneObject->Position(), dest->Position(), speed * Time::kStep));
    }
};
REGISTER_TYPE(TestScript2, Component);

}  // namespace
