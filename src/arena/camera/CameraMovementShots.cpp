// The shots and effects for which the match borrows a player's camera rig.
#include <algorithm>

#include "arena/Zarn_ArenaSetter.h"
#include "arena/camera/CameraMovement.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Lighting.h"
#include "match/GameController.h"
#include "presentation/effects/Zarn_CameraEffect.h"

namespace {

// A glide covers the same share of the remaining way in each of its frames.
constexpr int kGlideFrames = 31;
// Each frame leaves 0.8 of the remaining way, so 31 frames leave about 0.1 percent of it (0.8^31 =
// 0.00099). FlyBack closes that last gap by setting the exact pose.
constexpr float kGlideShare = 0.2F;
constexpr float kHoldSeconds = 1.2F;
constexpr float kLowestRoot = -7;
constexpr float kInwardShift = 1.5F;
constexpr int kGameOverFrames = 13;
constexpr float kGameOverShare = 0.5F;
constexpr float kGameOverDistance = 6;

bool UseCameraEffect() {
    return GameController::instance && GameController::instance->gameData.useCameraEffect;
}

// Component by component, the short way round.
Quaternion Blend(const Quaternion& from, const Quaternion& to, float share) {
    // A quaternion and its negative are the same turn, so a negative dot product flips `to` to get
    // the nearer one. Mixing shortens the result, to about 0.71 halfway between no turn and a half
    // turn, hence the normalize.
    return glm::normalize(glm::lerp(from, glm::dot(from, to) < 0 ? -to : to, share));
}

// A diagonal is the sum of two axes, so after kInwardShift it moves the goal about 2.1 units, a
// straight one 1.5.
Vector3 TowardCenter(ArenaSection section) {
    switch (section) {
        case ArenaSection::Center:
        case ArenaSection::OneQudrant: return kBack + kLeft;
        case ArenaSection::TwoQudrant: return kBack + kRight;
        case ArenaSection::ThreeQudrant: return kForward + kRight;
        case ArenaSection::FourQudrant: return kForward + kLeft;
        case ArenaSection::CenterTop: return kBack;
        case ArenaSection::CenterBack: return kForward;
        case ArenaSection::CenterLeft: return kRight;
        case ArenaSection::CenterRight: return kLeft;
        case ArenaSection::None: break;
    }
    return kZero;
}

}  // namespace

void CameraMovement::CameraMoveStart(Ref<SceneObject> target) {
    // A call during a shot is dropped before SaveLastInfo, so that the pose to return to stays the
    // one from before the shot.
    if (!UseCameraEffect() || isMoving) return;
    isMoving = true;
    SaveLastInfo();
    shot_ = StartRoutine(FlyTo(target->Position()));
}

Routine CameraMovement::FlyTo(Vector3 target) {
    const Vector3 shift = TowardCenter(Zarn_ArenaSetter::S->GetSection(target)) * kInwardShift;
    // The root goes past the target by the way from the opening camera position to it. With that
    // camera at (0, 10, -8) and a target at (2, 0, 3), this gives (4, -10, 14) plus the shift, and
    // the clamp then lifts y to -7.
    Vector3 goal = target + shift + (target - originWorldCamPos);
    goal.y = std::clamp(goal.y, kLowestRoot, 0.0F);
    for (int frame = 0; frame < kGlideFrames; ++frame) {
        sceneObject->SetPosition(Lerp(sceneObject->Position(), goal, kGlideShare));
        cam->sceneObject->LookAt(target + kUp * 0.5F);
        co_await NextFrame();
    }
    co_await WaitSeconds(kHoldSeconds);
    co_await FlyBack();
}

void CameraMovement::CameraReturnLastState() {
    shot_.Stop();
    shot_ = StartRoutine(FlyBack());
}

Routine CameraMovement::FlyBack() {
    const Ref<SceneObject> eye = cam->sceneObject;
    for (int frame = 0; frame < kGlideFrames; ++frame) {
        sceneObject->SetPosition(Lerp(sceneObject->Position(), lastRootPos, kGlideShare));
        eye->SetRotation(Blend(eye->Rotation(), lastCamRotation, kGlideShare));
        co_await NextFrame();
    }
    sceneObject->SetPosition(lastRootPos);
    eye->SetRotation(lastCamRotation);
    isMoving = false;
}

void CameraMovement::GameOver(Ref<SceneObject> myRobot) {
    if (!UseCameraEffect()) return;
    shot_.Stop();
    // Unlike CameraMoveStart, this replaces a running shot. FaceRobot leaves isMoving set when it
    // ends, so the player stays without control until CancelShot or a finished FlyBack clears it.
    isMoving = true;
    shot_ = StartRoutine(FaceRobot(myRobot->Position(), myRobot->Forward()));
}

Routine CameraMovement::FaceRobot(Vector3 position, Vector3 forward) {
    const Ref<SceneObject> eye = cam->sceneObject;
    // For a level robot on the ground this is 6 up, and the goal lies 6 in front of it, so the
    // camera looks back down at its face.
    const float height = std::max(position.y, 0.0F) + kGameOverDistance + 5 * forward.y;
    const Vector3 goal = WithY(position + forward * kGameOverDistance, height);
    for (int frame = 0; frame < kGameOverFrames; ++frame) {
        eye->SetPosition(Lerp(eye->Position(), goal, kGameOverShare));
        eye->LookAt(position + kUp * 1.5F);
        co_await NextFrame();
    }
}

void CameraMovement::CancelShot() {
    shot_.Stop();
    // A stopped routine no longer reaches the line in FlyBack that clears this.
    isMoving = false;
}

void CameraMovement::CameraShake() {
    // The shake is not kept in shot_, so CancelShot does not stop it.
    if (UseCameraEffect()) StartRoutine(camEffect->Shake());
}

void CameraMovement::SetShakeType(CameraShakeType shakeType) {
    if (UseCameraEffect()) camEffect->SetShakeType(shakeType);
}

void CameraMovement::SetSaturationDown(bool on) {
    const Ref<PostProcessVolume> volume = GameController::instance->postProcessVolume;
    if (volume) volume->colorGrading = {.active = on, .saturation = on ? -100.0F : 0.0F};
}
