/*
 * Builds small scenes from JSON and questions the physics world about them by ray, overlap,
 * trigger and fall. Ray and overlap queries come straight after building or moving, with no frame
 * stepped, while triggers and falling bodies need Step. Toucher records what enters the collider
 * on its object.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Toucher : public Component {
public:
    std::vector<std::string> touched;

private:
    void OnTriggerEnter(Ref<Collider> other) override { touched.push_back(other->sceneObject->name); }
};

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, RaysSeeThePresentPoseAndIgnoreWhatTheyStartInside) {
    // Near has radius 0.5, so it is hit at 3 - 0.5 = 2.5. Far is 2 wide and turned by 45 degrees,
    // so its edge lies at 6 - sqrt(2), about 4.59, beyond the limit of 4 used below.
    const Ref<SceneObject> root = Build(R"({"children": [
        {"name": "Far", "layer": "Wall", "position": [0, 0, 6], "rotation": [0, 45, 0], "scale": 2, "components": {"BoxCollider": {}}},
        {"name": "Near", "position": [0, 0, 3], "components": {"SphereCollider": {}}},
        {"name": "Around", "components": {"SphereCollider": {"radius": 1}, "BoxCollider": {}}}]})");
    // The direction has length 5, yet distances must come out in world units.
    const Ray ray{kZero, kForward * 5.0F};
    const std::vector<RayHit> hits = Physics::RaycastAll(ray);
    ASSERT_EQ(hits.size(), 2);
    EXPECT_FLOAT_EQ(hits[0].distance, 2.5F);
    EXPECT_NEAR(hits[1].distance, 6 - std::sqrt(2), 1e-4);
    EXPECT_FALSE(Physics::Raycast(ray, 4, LayerMask::Of({"Wall"})));

    root->SetLocalPosition({0, 0, -2});
    EXPECT_TRUE(Physics::Raycast(ray, 4, LayerMask::Of({"Wall"})));
}

TEST_F(PhysicsTest, OverlapsAreExactAndInOrderOfCreation) {
    const Ref<SceneObject> root = Build(R"({"children": [
        {"name": "Diamond", "rotation": [0, 45, 0], "components": {"BoxCollider": {"size": 2}}},
        {"name": "Ball", "position": [2, 0, 0], "components": {"SphereCollider": {}}}]})");
    const Ref<Collider> diamond = root->Child("Diamond")->Get<Collider>();
    // Toggling must not move Diamond behind Ball in the results.
    diamond->SetEnabled(false);
    diamond->SetEnabled(true);
    EXPECT_THAT(Physics::OverlapBox({1.5F, 0, 0}, Vector3(0.2F)),
                ElementsAre(diamond, root->Child("Ball")->Get<Collider>()));
    // Inside the bounds of the turned box, but beside it.
    EXPECT_THAT(Physics::OverlapBox({1, 0, 1}, Vector3(0.2F)), ElementsAre());
    // The point is sqrt(2) from the centre and the turned face is at 1, which leaves a gap of
    // about 0.414.
    EXPECT_THAT(Physics::OverlapSphere({1, 0, 1}, 0.4F), ElementsAre());
    EXPECT_THAT(Physics::OverlapSphere({1, 0, 1}, 0.42F), ElementsAre(diamond));
}

TEST_F(PhysicsTest, ATriggerIsReportedToBothSidesOncePerEntry) {
    const Ref<SceneObject> root = Build(R"({"children": [
        {"name": "Floor", "components": {"BoxCollider": {}}},
        {"name": "Coin", "components": {"SphereCollider": {"isTrigger": true}}},
        {"name": "Robot", "position": [3, 0, 0], "components": {"SphereCollider": {}, "RigidBody": {"isKinematic": true}}}]})");
    const Ref<Toucher> coin = root->Child("Coin")->Add<Toucher>();
    const Ref<Toucher> robot = root->Child("Robot")->Add<Toucher>();
    // The spheres meet below a distance of 1: 0.9 enters, 0 stays inside, -3 leaves and the last 0
    // enters again, hence two reports.
    for (const float x : {3.0F, 0.9F, 0.0F, -3.0F, 0.0F}) {
        robot->sceneObject->SetPosition({x, 0, 0});
        Step(2);
    }
    EXPECT_THAT(coin->touched, ElementsAre("Robot", "Robot"));

    // As when a pool hands the same object out again in the same place.
    coin->sceneObject->SetActive(false);
    coin->sceneObject->SetActive(true);
    Step();
    EXPECT_THAT(robot->touched, ElementsAre("Coin", "Coin", "Coin"));
}

TEST_F(PhysicsTest, DebrisComesToRestOnTheGround) {
    const Ref<SceneObject> root = Build(R"({"children": [
        {"name": "Ground", "components": {"BoxCollider": {"size": [20, 2, 20]}}},
        {"name": "Piece", "position": [0, 4, 0], "components": {"BoxCollider": {}, "RigidBody": {"velocity": [1, 0, 0]}}}]})");
    // The ground's top is at 1 and half the piece is 0.5, so it rests at 1.5.
    Step(300);
    EXPECT_NEAR(root->Child("Piece")->Position().y, 1.5, 0.02);
}

}  // namespace
