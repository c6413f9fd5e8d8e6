// The local player's camera rig and tile picker, inside a training match.
#include "arena/camera/CameraMovement.h"
#include "arena/camera/Zarn_ScreenRaycaster.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Lighting.h"
#include "engine/platform/Input.h"
#include "game/MatchTest.h"
#include "presentation/hud/Zarn_GMUI.h"

namespace {

// Feeds touches, wheel turns and mouse moves into Input, steps the match, and checks where the rig
// and the picker of seat 1 end up. The constructor starts the training match on Rome, and the
// helpers look the rig up anew at each call.
class CameraTest : public MatchTest {
protected:
    CameraTest() { StartTraining(MapType::Rome); }

    static CameraMovement& Rig() { return *Seat(1)->playerCamRoot; }
    static Ref<SceneObject> Eye() { return Rig().cam->sceneObject; }
    static float Pitch() { return EulerAngles(Rig().tilter->LocalRotation()).x; }

    // Each finger goes from its start by its way, and lifts.
    void Gesture(const std::vector<std::pair<Vector2, Vector2>>& fingers) {
        constexpr int kFrames = 20;
        for (int frame = 0; frame <= kFrames + 1; ++frame) {
            const TouchPhase phase = frame == 0        ? TouchPhase::Began
                                     : frame > kFrames ? TouchPhase::Ended
                                                       : TouchPhase::Moved;
            // Frame 0 puts the fingers down, frames 1 to 20 move them, and frame 21 lifts them.
            // Frame 10 is half the way; the clamp keeps the lift, at 21/20, from going beyond the
            // end.
            const float share = Clamp01(static_cast<float>(frame) / kFrames);
            // All fingers are pushed before the step, so a gesture of two arrives in the same
            // frame. The position in the list is the finger's number.
            for (int finger = 0; const auto& [start, way] : fingers)
                Input::PushTouch(finger++, phase, start + way * share);
            Step();
        }
        Step();
    }

    // A tap is a gesture with no way to go. Its point is projected through the camera as it stands
    // now, so it fits the tile after the view has moved too.
    void TapTile(int index) { Gesture({{Rig().cam->WorldToScreen(Tile(index)->Position() + kUp * 2.2F), {}}}); }
};

TEST_F(CameraTest, ATapReachesTheTileUnderItOnlyWhileTheHudAllows) {
    Zarn_GMUI::S->_3dObjectInteractable = false;
    TapTile(14);
    // Still blinking after the tap, the tile has not been chosen; the same tap below puts the
    // robot on it.
    EXPECT_TRUE(Tile(14)->blinkOn);

    Zarn_GMUI::S->_3dObjectInteractable = true;
    TapTile(14);
    RunUntil("the robot", [] { return static_cast<bool>(Robot(1)); });
    EXPECT_EQ(Tile(14)->GetRobotInTile(), Robot(1));
}

// Rome's water is a pit on every square but the tiles of the island.
TEST_F(CameraTest, WhileATileIsChosenATapPassesThroughAPit) {
    const Zarn_ScreenRaycaster& picker = *Seat(1)->raycaster;
    const auto tapped = [&](int index) {
        TapTile(index);
        // The mask is the same at both taps, so it cannot be what makes their results differ.
        EXPECT_EQ(picker.interactableLayer.bits, LayerMask::Of({"Tile", "Pit"}).bits);
        return picker.curHit ? picker.curHit->object : nullptr;
    };
    // While the starting tile is still to be chosen, the hit is the tile itself. In the behaviour
    // phase the same tap stops at the tile's pit.
    EXPECT_EQ(tapped(10), Tile(10)->sceneObject);
    TapTile(14);
    RunUntil(Define::Phase::SelectBehaviour);
    Zarn_GMUI::S->_3dObjectInteractable = true;
    EXPECT_EQ(tapped(10), Tile(10)->sceneObject->Child("Pit"));
}

TEST_F(CameraTest, GesturesSteerTheViewWithinItsLimits) {
    const Vector3 opening = Eye()->Position();
    Gesture({{{850, 400}, {-500, 0}}});
    // The drag is long enough to run into the limit, so the position can be compared exactly.
    EXPECT_EQ(Rig().sceneObject->Position().x, Rig().maxXpos);

    // Two fingers spreading from 20 to 820 pixels apart zoom in to the nearest distance. Moving
    // side by side, as in the next gesture, they tilt instead.
    Gesture({{{630, 400}, {-400, 0}}, {{650, 400}, {400, 0}}});
    EXPECT_EQ(Eye()->LocalPosition(), Vector3(0, 0, -Rig().minZoom));
    Gesture({{{600, 300}, {0, 250}}, {{700, 300}, {0, 250}}});
    EXPECT_NEAR(Pitch(), Rig().minRot, 0.01F);

    Rig().CamInit();
    EXPECT_LT(Distance(Eye()->Position(), opening), 0.001F);
    // With the option panel open, the drag that reached the limit above must leave the view where
    // it is.
    Zarn_GMUI::S->isOptionPanelOn = true;
    Gesture({{{850, 400}, {-500, 0}}});
    EXPECT_LT(Distance(Eye()->Position(), opening), 0.001F);
}

TEST_F(CameraTest, TheMouseZoomsAndTiltsFromWhereTheViewIs) {
    // Thirty notches are more than the zoom range takes, so the view ends exactly at its farthest.
    for (int notch = 0; notch < 30; ++notch) {
        Input::PushWheel(-1);
        Step();
    }
    EXPECT_EQ(Eye()->LocalPosition().z, -Rig().maxZoom);

    const float pitch = Pitch();
    // Moving first without a button sets the point from which the drag counts. The 10 pixels that
    // follow with the right button down turn the view by 4 degrees.
    Input::PushMouseMove({600, 400});
    Step(2);
    Input::PushKey(Key::MouseRight, true);
    Input::PushMouseMove({600, 390});
    Step(2);
    EXPECT_NEAR(Pitch(), pitch + 4, 0.1F);
}

TEST_F(CameraTest, AShotLooksAtItsTargetAndComesBack) {
    const Vector3 opening = Eye()->Position();
    const Ref<SceneObject> target = Tile(60)->sceneObject;
    // With the effect switched off no shot starts, but the saturation still drops.
    Data().useCameraEffect = false;
    Rig().CameraMoveStart(target);
    EXPECT_FALSE(Rig().isMoving);
    Rig().SetSaturationDown(true);
    EXPECT_EQ(GameController::instance->postProcessVolume->colorGrading.saturation, -100);

    Data().useCameraEffect = true;
    Rig().CameraMoveStart(target);
    Step(40);
    // A second shot, asked for while the first is running, must not take over: the view is still
    // checked against tile 60.
    Rig().CameraMoveStart(Tile(20)->sceneObject);
    Step(20);
    EXPECT_LT(Angle(Eye()->Forward(), target->Position() - Eye()->Position()), 2);
    EXPECT_NEAR(Rig().sceneObject->Position().y, -7, 0.05F);

    EXPECT_TRUE(StepUntil([] { return !Rig().isMoving; }, 2));
    // Position and rotation are checked apart, since the eye could be back in its place and still
    // be turned.
    EXPECT_LT(Distance(Eye()->Position(), opening), 0.001F);
    EXPECT_LT(Angle(Eye()->LocalRotation(), kNoRotation), 0.1F);
}

}  // namespace
