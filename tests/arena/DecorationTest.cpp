#include <algorithm>

#include "arena/Decorations.h"
#include "engine/content/Content.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/Renderer.h"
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

// The steelworks' falls of melt: the picture is pinned at the lip and stretches down towards the foot and back.
TEST_F(DecorationTest, APourOfMeltStretchesItsPictureFromTheLipDownAndBack) {
    const auto& vertices = Content::Load<Model>("models/maps/Ruhrgebiet/Pour.glb")->meshes.at(0).at(0)->vertices;
    const auto byHeight = [](const auto& a, const auto& b) { return a.position.y < b.position.y; };
    const auto foot = std::min_element(vertices.begin(), vertices.end(), byHeight);
    EXPECT_NEAR(foot->uv.y, 1, 1e-3);
    const auto lip = std::find_if(vertices.begin(), vertices.end(), [](const auto& vertex) {
        return std::abs(vertex.position.y) < 1e-3F && std::abs(vertex.position.z) < 1e-3F;
    });
    ASSERT_NE(lip, vertices.end());
    EXPECT_NEAR(lip->uv.y, 0, 1e-3);

    const Ref<SceneObject> pour = Build(R"({"extends": "templates/Arena/MeltPour", "with": {"speed": 0.4}})");
    const Material& material = pour->Get<MeshRenderer>()->MainMaterial();
    ASSERT_TRUE(material.texture);
    float shortest = 10;
    float longest = 0;
    for (int frame = 0; frame < 5 * Time::kFramesPerSecond; ++frame) {
        Step();
        EXPECT_EQ(material.textureScale.x, 0);
        shortest = std::min(shortest, material.textureScale.y);
        longest = std::max(longest, material.textureScale.y);
    }
    EXPECT_NEAR(shortest, 0.8, 0.02);
    EXPECT_NEAR(longest, 1.6, 0.02);
}

TEST_F(DecorationTest, AFollowerKeepsFacingTheCameraItNamesWhereverEitherGoes) {
    const Ref<SceneObject> scene = Build(R"({"children": [
        {"name": "Eye", "position": [4, 3, -6], "components": {"Camera": {}}},
        {"name": "Flight", "children": [
            {"name": "Follower", "components": {"Zarn_CameraFollow": {"targetCamera": "Eye", "alwaysFollow": true}}},
            {"name": "Resting", "rotation": [0, 30, 0], "components": {"Zarn_CameraFollow": {"targetCamera": "Eye"}}}
        ]}
    ]})");
    const Ref<SceneObject> eye = scene->Child("Eye");
    const Ref<SceneObject> follower = scene->Descendant("Follower");
    const auto offTheEye = [&] { return Angle(follower->Forward(), eye->Position() - follower->Position()); };

    Step();
    EXPECT_LT(offTheEye(), 0.05F);
    scene->Child("Flight")->SetPosition({-5, 1, 2});
    eye->SetPosition({0, 8, 0});
    Step();
    EXPECT_LT(offTheEye(), 0.05F);
    EXPECT_NEAR(EulerAngles(scene->Descendant("Resting")->Rotation()).y, 30, 0.01F) << "only while alwaysFollow is set";
}

}  // namespace
