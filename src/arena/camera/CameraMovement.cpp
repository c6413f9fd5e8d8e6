/*
 * Turns touches and mouse input into movements of a camera rig: the root pans over the ground, the
 * rotor turns about the vertical, the tilter pitches, and the camera slides along its local z axis
 * to zoom. Init must record the starting pose first; until then OnUpdate ignores input and CamInit
 * does nothing. Afterwards OnUpdate handles pan, zoom and tilt each frame, unless the camera is
 * being moved, shakes or a panel is open. MoveCloser and Tilt keep their results within the
 * configured limits.
 */
#include "arena/camera/CameraMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Description.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/ui/Ui.h"
#include "presentation/effects/Zarn_CameraEffect.h"
#include "presentation/hud/Zarn_GMUI.h"

namespace {

constexpr float kDesignHeight = 1080;
// Turns the mouse's pixels into the degrees of a control at speed 1, before smoothing.
constexpr float kMouseGain = 10;

// So that a gesture does the same on every screen.
float InDesignPixels(float pixels) {
    // On a screen 2160 pixels high, a movement of 100 counts as 50.
    return pixels / Application::ScreenSize().y * kDesignHeight;
}

}  // namespace

REGISTER_TYPE(CameraMovement, Component);

void CameraMovement::Describe(Description<CameraMovement>& type) {
    type.Field("cam", &CameraMovement::cam)
        .Field("rotor", &CameraMovement::rotor)
        .Field("tilter", &CameraMovement::tilter)
        .Field("camEffect", &CameraMovement::camEffect)
        .Field("mobileMovement", &CameraMovement::mobileMovement)
        .Field("smoot", &CameraMovement::smoot)
        .Field("mobileMoveSpeed", &CameraMovement::mobileMoveSpeed)
        .Field("editorMoveSpeed", &CameraMovement::editorMoveSpeed)
        .Field("terrainLayer", &CameraMovement::terrainLayer)
        .Field("minXpos", &CameraMovement::minXpos)
        .Field("maxXpos", &CameraMovement::maxXpos)
        .Field("minYpos", &CameraMovement::minYpos)
        .Field("maxYpos", &CameraMovement::maxYpos)
        .Field("mobileRotSpeed", &CameraMovement::mobileRotSpeed)
        .Field("editorRotSpeed", &CameraMovement::editorRotSpeed)
        .Field("mobileZoomSpeed", &CameraMovement::mobileZoomSpeed)
        .Field("editorZoomSpeed", &CameraMovement::editorZoomSpeed)
        .Field("minZoom", &CameraMovement::minZoom)
        .Field("maxZoom", &CameraMovement::maxZoom)
        .Field("minMovement", &CameraMovement::minMovement)
        .Field("maxMovementY", &CameraMovement::maxMovementY)
        .Field("mobileTiltSpeed", &CameraMovement::mobileTiltSpeed)
        .Field("editorTiltSpeed", &CameraMovement::editorTiltSpeed)
        .Field("minRot", &CameraMovement::minRot)
        .Field("maxRot", &CameraMovement::maxRot);
}

// At waking rather than at the start, which a rig that is disabled or initialised in its first frame would miss.
void CameraMovement::OnWake() {
    // rotX holds the pitch with its sign turned, as Tilt expects: a pitch of 50 is kept as -50.
    rotX = -EulerAngles(tilter->LocalRotation()).x;
}

void CameraMovement::Init() {
    originPos = sceneObject->Position();
    originCamPos = cam->sceneObject->LocalPosition();
    originWorldCamPos = cam->sceneObject->Position();
    originRot = rotor->Rotation();
    originTilt = tilter->Rotation();
    // OnWake must have read rotX by now, or CamInit would later restore a wrong angle.
    originRotX = rotX;
    originMRotY = mRotY;
    originMRotX = mRotX;
    isInit = true;
}

void CameraMovement::CamInit() {
    if (!isInit) return;
    sceneObject->SetPosition(originPos);
    cam->sceneObject->SetLocalPosition(originCamPos);
    cam->sceneObject->SetLocalRotation(kNoRotation);
    rotor->SetRotation(originRot);
    tilter->SetRotation(originTilt);
    // Goes back together with the tilter. Otherwise the next Tilt would start from the old angle
    // and the view would jump.
    rotX = originRotX;
    mRotY = originMRotY;
    mRotX = originMRotX;
}

void CameraMovement::SaveLastInfo() {
    lastRootPos = sceneObject->Position();
    lastCamWorldPos = cam->sceneObject->Position();
    lastCamRotation = cam->sceneObject->Rotation();
}

void CameraMovement::RTSCameraInit() {
    mRotX = 0;
    mRotY = 0;
}

void CameraMovement::OnUpdate() {
    const Ref<Zarn_GMUI> hud = Zarn_GMUI::S;
    const bool isPanelOpen = hud && (hud->isOptionPanelOn || hud->isCheatPanelOn);
    if (!isInit || isMoving || camEffect->isShakePlaying || isPanelOpen) {
        // Forgets the drag, so that a finger still down afterwards starts from a new ground point
        // instead of pulling the camera across the gap.
        oldRayPos.reset();
        return;
    }
    // The left mouse button is a touch, so one pan serves both.
    Pan(mobileMovement ? mobileMoveSpeed : editorMoveSpeed);
    if (mobileMovement) {
        PinchZoom();
        TwoFingerTilt();
    }
    // The left button counts as a touch, so wheel and right button do nothing while it drags.
    if (Input::Touches().empty()) MouseControls();
}

// Pulls the ground point first touched back under the finger. oldRayPos stays fixed during the
// drag, because moving the root also moves the point the ray hits. With an unturned root, smoot *
// speed at 0.5 and a finger going from x 2 to x 5, the root moves by -1.5. The ray then hits 3.5,
// and the next frame covers half of the remaining 1.5.
void CameraMovement::Pan(float speed) {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() != 1 || touches[0].phase == TouchPhase::Began) oldRayPos.reset();
    if (touches.size() != 1 || Ui::TookTouch(touches[0].finger)) return;

    const auto ground = Physics::Raycast(cam->ScreenToRay(touches[0].position), Physics::kEndless, terrainLayer);
    // Off the terrain the camera rests, but the drag keeps its starting point.
    if (!ground) return;
    if (!oldRayPos) oldRayPos = ground->point;
    const Vector3 drag = WithY(ground->point - *oldRayPos, 0);
    const Vector3 moved = sceneObject->Position() - sceneObject->Rotation() * drag * (smoot * speed);
    // The Y limits apply to z, and the root stays at height 0.
    sceneObject->SetPosition({std::clamp(moved.x, minXpos, maxXpos), 0, std::clamp(moved.z, minYpos, maxYpos)});
}

void CameraMovement::PinchZoom() {
    if (Input::Touches().size() < 2) return;
    const Touch& first = Input::Touches()[0];
    const Touch& second = Input::Touches()[1];
    // Distance now less distance a frame ago: fingers going from 300 to 340 pixels apart give 40,
    // which moves the camera closer.
    const float spread = glm::distance(first.position, second.position) -
                         glm::distance(first.position - first.delta, second.position - second.delta);
    if (std::abs(spread) <= minMovement) return;
    // Two fingers that both move far up or down are not taken for a pinch.
    if (std::abs(first.delta.y) >= maxMovementY && std::abs(second.delta.y) >= maxMovementY) return;
    MoveCloser(mobileZoomSpeed * InDesignPixels(spread) * smoot);
}

void CameraMovement::TwoFingerTilt() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.empty()) oldMidPoint.reset();
    // The product is positive only when both fingers move up or both move down.
    if (touches.size() < 2 || touches[0].delta.y * touches[1].delta.y <= 0) return;
    const Vector2 middle = (touches[0].position + touches[1].position) / 2.0F;
    // The first frame has no earlier midpoint, so it is compared with itself and tilts by 0.
    Tilt(mobileTiltSpeed * smoot * InDesignPixels(middle.y - oldMidPoint.value_or(middle).y));
    oldMidPoint = middle;
}

void CameraMovement::MouseControls() {
    // Only the wheel's direction counts: 1 and 3 notches in one frame move the camera equally far.
    if (Input::Wheel() != 0) MoveCloser(std::copysign(editorZoomSpeed, Input::Wheel()));
    if (Input::IsHeld(Key::MouseRight)) {
        Tilt(Input::MouseDelta().y * kMouseGain * smoot * editorTiltSpeed);
        mRotY = rotX;
    }
}

void CameraMovement::MobileCameraRotate() {
    if (Input::Touches().size() != 2) return;
    // Sorted by screen position, so the direction of the turn does not depend on which finger
    // landed first.
    const auto [left, right] = std::minmax(Input::Touches()[0], Input::Touches()[1],
                                           [](const Touch& a, const Touch& b) { return a.position.x < b.position.x; });
    // Turns only when one finger goes up and the other down: right +10 and left -10 add up to 20.
    if (left.delta.y * right.delta.y >= 0) return;
    Turn(mobileRotSpeed * InDesignPixels(right.delta.y - left.delta.y) * smoot);
}

void CameraMovement::EditorCameraRotate() {
    if (Input::IsHeld(Key::MouseRight)) Turn(Input::MouseDelta().x * kMouseGain * smoot * editorRotSpeed);
}

void CameraMovement::MoveCloser(float distance) {
    const float z = cam->sceneObject->LocalPosition().z + distance;
    // The camera sits at negative z, so the limits swap sides. With minZoom 5 and maxZoom 20, z
    // stays between -20 and -5, and a step of 3 from -6 stops at -5.
    cam->sceneObject->SetLocalPosition({0, 0, std::clamp(z, -maxZoom, -minZoom)});
}

void CameraMovement::Tilt(float degrees) {
    // Limits are swapped and negated because rotX is the negative pitch. With minRot 30 and maxRot
    // 80 the pitch stays between 30 and 80, and positive degrees lower it.
    rotX = std::clamp(rotX + degrees, -maxRot, -minRot);
    tilter->SetLocalRotation(Euler(-rotX, 0, 0));
}

void CameraMovement::Turn(float degrees) {
    // Multiplied from the left, so the turn is about the world's vertical, however the rotor
    // stands.
    rotor->SetRotation(AngleAxis(degrees, kUp) * rotor->Rotation());
}
