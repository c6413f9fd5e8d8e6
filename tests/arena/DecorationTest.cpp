/*
 * Builds small scenes from inline JSON, steps the engine by whole frames and checks what moving
 * and breakable scenery has done to its transforms, colliders, materials or animator states. A
 * test typically changes an input, such as a key, a camera position or a player number, and then
 * steps before reading the result, because the components do their work during a step.
 * Time::kFramesPerSecond steps make one second, so speeds and delays can be held against worked
 * figures.
 */
#include <algorithm>

#include "arena/Decorations.h"
#include "arena/camera/CameraMovement.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Input.h"
#include "match/Zarn_PlayerManager.h"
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
    // Press and release are both sent before the step, so the second that follows sees a complete
    // key stroke. Each call therefore costs one second, which the delay at the end of the test
    // counts on.
    const auto pressB = [this] {
        Input::PushKey(Key::B, true);
        Input::PushKey(Key::B, false);
        Step(Time::kFramesPerSecond);
    };

    // The blocked case has to come first: once the shard has broken loose, nothing could show that
    // typing holds the key back.
    Input::SetTextFocus(true);
    pressB();
    EXPECT_TRUE(shard->isKinematic);

    Input::SetTextFocus(false);
    pressB();
    EXPECT_FALSE(shard->isKinematic);
    EXPECT_FALSE(obstacle->Child("Shard")->Get<Collider>()->isTrigger) << "a piece falls onto what is under it";
    EXPECT_TRUE(obstacle->Get<RigidBody>()->isKinematic);
    EXPECT_FALSE(obstacle->Get<Collider>()->IsEnabled()) << "the whole no longer stands in the pieces' way";
    pressB();
    // Two presses have used about 2 of the 8 seconds by now, so about 6 remain and 6.2 leaves a
    // small margin. Had the second press restarted the count, about 7 would remain and the wait
    // would run out.
    EXPECT_TRUE(StepUntil([&] { return !obstacle; }, 6.2F)) << "8 seconds count from the first break";
}

// The steelworks' falls of melt: the picture is pinned at the lip and stretches down towards the foot and back.
TEST_F(DecorationTest, APourOfMeltStretchesItsPictureFromTheLipDownAndBack) {
    const auto& vertices = Content::Load<Model>("models/maps/Ruhrgebiet/Pour.glb")->meshes.at(0).at(0)->vertices;
    const auto byHeight = [](const auto& a, const auto& b) { return a.position.y < b.position.y; };
    // Stretching scales the texture coordinate, so the place where v is 0 stays put while the rest
    // slides. That is why the lowest vertex must carry v = 1 and the lip v = 0.
    const auto foot = std::min_element(vertices.begin(), vertices.end(), byHeight);
    EXPECT_NEAR(foot->uv.y, 1, 1e-3);
    // The lip is the vertex at the model's origin in y and z, whatever its x.
    const auto lip = std::find_if(vertices.begin(), vertices.end(), [](const auto& vertex) {
        return std::abs(vertex.position.y) < 1e-3F && std::abs(vertex.position.z) < 1e-3F;
    });
    // Ends the test if no vertex matched, as the next line would dereference the end iterator.
    ASSERT_NE(lip, vertices.end());
    EXPECT_NEAR(lip->uv.y, 0, 1e-3);

    const Ref<SceneObject> pour = Build(R"({"extends": "templates/Arena/MeltPour", "with": {"speed": 0.4}})");
    const Material& material = pour->Get<MeshRenderer>()->MainMaterial();
    ASSERT_TRUE(material.texture);
    // Both start beyond the expected range of 0.8 to 1.6, on the side that makes the first frame
    // replace them.
    float shortest = 10;
    float longest = 0;
    for (int frame = 0; frame < 5 * Time::kFramesPerSecond; ++frame) {
        Step();
        EXPECT_EQ(material.textureScale.x, 0);
        shortest = std::min(shortest, material.textureScale.y);
        longest = std::max(longest, material.textureScale.y);
    }
    // Only whole frames are sampled, so a turning point may fall between two of them; the
    // tolerance of 0.02 allows for that.
    EXPECT_NEAR(shortest, 0.8, 0.02);
    EXPECT_NEAR(longest, 1.6, 0.02);

    // With min equal to max there is no range to move through. The exact comparison below also
    // fails on NaN, which a division by that zero range could produce.
    const Ref<SceneObject> still = Build(R"({"components": {
        "MeshRenderer": {"model": "models/maps/Ruhrgebiet/Pour.glb",
                         "material": {"texture": "models/maps/Ruhrgebiet/Pour.png"}},
        "Zarn_TempFunction": {"min": 1.2, "max": 1.2, "speed": 0.4}}})");
    Step(Time::kFramesPerSecond);
    EXPECT_EQ(still->Get<MeshRenderer>()->MainMaterial().textureScale.y, 1.2F) << "a surge of no height";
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
    // Moving the parent changes the follower's world position without touching the follower
    // itself. With the camera moved too, a single step must be enough to aim it again.
    scene->Child("Flight")->SetPosition({-5, 1, 2});
    eye->SetPosition({0, 8, 0});
    Step();
    EXPECT_LT(offTheEye(), 0.05F);
    EXPECT_NEAR(EulerAngles(scene->Descendant("Resting")->Rotation()).y, 30, 0.01F) << "only while alwaysFollow is set";
}

// Tokyo's drums and the gulls and air taxis that circle Rome and Twin City.
TEST_F(DecorationTest, ASpinnerTurnsAboutTheVerticalAndACirclerGoesRoundTheOriginAtItsHeight) {
    const Ref<SceneObject> scene = Build(R"({"children": [
        {"name": "Axis", "position": [0, 3, 0]},
        {"name": "Drum", "position": [5, 1, 2], "rotation": [20, 30, 10], "components": {"Rotate": {}}},
        {"name": "Gull", "position": [1, 6, 1],
         "components": {"Matine": {"radius": 10, "speed": 0.5, "runningTime": 1, "target": "Axis"}}}
    ]})");
    const Ref<SceneObject> drum = scene->Child("Drum");
    const Ref<SceneObject> gull = scene->Child("Gull");
    Step(Time::kFramesPerSecond);

    // Only the yaw grows, from 30 to 130, while the pitch of 20 and the roll of 10 stay. That is a
    // turn about the world's vertical, not about the drum's own tilted axis.
    EXPECT_LT(Angle(drum->Rotation(), Euler(20, 130, 10)), 0.1F) << "100 degrees a second, the tilt kept";
    EXPECT_LT(Distance(drum->Position(), {5, 1, 2}), 1e-4F);
    // The angle in radians is runningTime plus speed times the seconds passed: 1 + 0.5 * 1 = 1.5,
    // which puts the gull near x = 0.71, z = 9.98. Its starting x and z of 1 play no part, but its
    // starting height of 6 is kept.
    const float around = 1 + 0.5F;
    EXPECT_LT(Distance(gull->Position(), {10 * std::cos(around), 6, 10 * std::sin(around)}), 0.01F);
    EXPECT_LT(Angle(gull->Forward(), scene->Child("Axis")->Position() - gull->Position()), 0.05F);
}

// Tokyo's adverts: square to the local player's side of the board, tilted up or down to that player's camera.
TEST_F(DecorationTest, ABillboardFacesTheLocalPlayersSideAndTiltsToItsCamera) {
    const Ref<SceneObject> scene = Build(R"({"children": [
        {"name": "Players", "components": {"Zarn_PlayerManager": {}}},
        {"name": "Me", "components": {"Zarn_PlayerInfo": {}},
         "children": [{"name": "Rig", "extends": "templates/Arena/CameraRig"}]},
        {"name": "Advert", "position": [3, 8, 16], "rotation": [0, 30, 0], "components": {"Zarn_LookAtTarget": {}}}
    ]})");
    const Ref<SceneObject> advert = scene->Child("Advert");
    const Ref<Zarn_PlayerInfo> me = scene->Child("Me")->Get<Zarn_PlayerInfo>();
    const auto yaw = [&] { return EulerAngles(advert->Rotation()).y; };
    // Both incomplete states are tried before a camera is assigned, because afterwards the advert
    // no longer has its built yaw of 30 to compare with.
    Step();
    EXPECT_NEAR(yaw(), 30, 0.01F) << "with no local player";
    Zarn_PlayerManager::S->I = me;
    Step();
    EXPECT_NEAR(yaw(), 30, 0.01F) << "with no camera";

    me->playerCamRoot = scene->Descendant("Rig")->Get<CameraMovement>();
    me->playerCam = me->playerCamRoot->cam;
    const Vector3 eye = me->playerCam->sceneObject->Position() - advert->Position();
    const auto facesTheEye = [&] { return Angle(advert->Forward(), eye) < 0.05F; };
    // Each yaw turns the advert towards that seat's side: 180 for seat 1 gives a forward of (sin
    // 180, 0, cos 180) = (0, 0, -1), and -90 for seat 2 gives (-1, 0, 0).
    const struct {
        int playerNumber;
        float yaw;
    } seats[]{{1, 180}, {2, -90}, {3, 0}, {4, 90}};
    for (const auto& seat : seats) {
        me->playerNumber = seat.playerNumber;
        Step();
        const Vector3 forward = advert->Forward();
        const float radians = glm::radians(seat.yaw);
        // Heading and tilt are checked apart: the height is dropped for the heading, and then the
        // y of the forward vector must equal that of the unit vector to the camera. As the heading
        // stays square to the side, the advert does not point straight at the camera.
        EXPECT_LT(Angle(WithY(forward, 0), {std::sin(radians), 0, std::cos(radians)}), 0.05F) << seat.playerNumber;
        EXPECT_NEAR(forward.y, Normalized(eye).y, 1e-3F) << "tilted as far as the camera is above it";
        EXPECT_FALSE(facesTheEye());
    }
    me->playerNumber = 0;
    Step();
    EXPECT_TRUE(facesTheEye()) << "not a seat";
    // The seat is made valid again first, so that isMoving alone accounts for the advert facing
    // the camera.
    me->playerNumber = 1;
    me->playerCamRoot->isMoving = true;
    Step();
    EXPECT_TRUE(facesTheEye()) << "during a scripted shot";
}

TEST_F(DecorationTest, ADiePlaysTheStateNamedForTheNumberAndACreatureStrugglesEveryOneToThreeMinutes) {
    // The controller has to be added before the die is built, because the die refers to it by
    // name.
    AddContent("DiceOfTwelve.json", R"({"type": "AnimatorController", "start": "Dice1",
        "states": {"Dice1": {}, "Dice12": {}}})");
    const Ref<SceneObject> die =
        Build(R"({"components": {"Animator": {"controller": "DiceOfTwelve"}, "Zarn_Dice": {}}})");
    die->Get<Zarn_Dice>()->PlayAnimation(12);
    // No step is needed: the state has changed by the time PlayAnimation returns.
    EXPECT_EQ(die->Get<Animator>()->CurrentState(), "Dice12");

    const Ref<SceneObject> creature = Build(R"({"model": "models/maps/TwinCity/Feelers.glb", "components": {
        "Animator": {"controller": "data/Arena/PitCreature"}, "TwincityMonsterStruggle": {}}})");
    const Ref<Animator> animator = creature->Get<Animator>();
    Step();
    EXPECT_EQ(animator->CurrentState(), "None");
    Time::FrameNumber rested = Time::Frame();
    // Twenty rounds sample the varying wait many times. The lower bound of 60 seconds counts from
    // the start of the previous struggle, while the limit of 180 counts from the creature's return
    // to None.
    for (int struggle = 0; struggle < 20; ++struggle) {
        ASSERT_TRUE(StepUntil([&] { return animator->CurrentState() == "Struggle"; }, 180)) << struggle;
        EXPECT_GE(Time::Since(rested), 60) << struggle;
        rested = Time::Frame();
        ASSERT_TRUE(StepUntil([&] { return animator->CurrentState() == "None"; }, 10)) << struggle;
    }
}

}  // namespace
