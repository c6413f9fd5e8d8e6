#include "arena/Decorations.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Input.h"
#include "support/EngineTest.h"

namespace {

using DecorationTest = EngineTest;

TEST_F(DecorationTest, TheTestKeyBreaksAnObstacleUnlessSomebodyIsTyping) {
    const Ref<SceneObject> obstacle = Build(R"({
        "components": {"RigidBody": {"isKinematic": true}, "BoxCollider": {},
                       "Zarn_BreakableObstacle": {"pieces": ["Shard"]}},
        "children": [{"name": "Shard",
                      "components": {"RigidBody": {"isKinematic": true}, "BoxCollider": {"isTrigger": true}}}]
    })");
    const Ref<RigidBody> shard = obstacle->Child("Shard")->Get<RigidBody>();
    const auto pressB = [this] {
        Input::PushKey(Key::B, true);
        Input::PushKey(Key::B, false);
        Step(Time::kFramesPerSecond);
    };

    Input::SetTextFocus(true);
    pressB();
    EXPECT_TRUE(shard->isKinematic);

    Input::SetTextFocus(false);
    pressB();
    EXPECT_FALSE(shard->isKinematic);
    pressB();
    EXPECT_TRUE(StepUntil([&] { return !obstacle; }, 6.2F)) << "8 seconds count from the first break";
}

}  // namespace
