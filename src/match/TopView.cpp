/*
 * Flies the local player's camera along a curve to a point above the arena's centre and back, and
 * turns the pick-ups to suit the view. Rise sets the rig's isMoving and leaves it set; Descend
 * clears it, so every Rise needs its Descend. The way back ends at lastCamWorldPos, which the rig
 * must have saved beforehand.
 */
#include "match/TopView.h"

#include "arena/PickupSpin.h"
#include "arena/Zarn_ArenaSetter.h"
#include "arena/camera/CameraMovement.h"
#include "engine/graphics/Camera.h"
#include "match/Playfield.h"
#include "match/Zarn_PlayerInfo.h"

namespace {

constexpr float kHeight = 33;
// How far above its goal the curve of a flight is pulled.
constexpr float kArcHeight = 10;
constexpr float kFlightSeconds = 0.5F;

// A quadratic curve whose control point lies straight above the start. Rising from height 5 to 33,
// that point is at 43, and halfway through the camera is at 31: a quarter of 5, half of 43 and a
// quarter of 33.
Routine Fly(Ref<SceneObject> camera, Vector3 goal, Quaternion goalRotation) {
    const Vector3 start = camera->Position();
    const Quaternion startRotation = camera->Rotation();
    const Vector3 via = WithY(start, goal.y + kArcHeight);
    for (float t = 0; t < 1; t += Time::kStep / kFlightSeconds) {
        camera->SetPosition(Lerp(Lerp(start, via, t), Lerp(via, goal, t), t));
        camera->SetRotation(Slerp(startRotation, goalRotation, t));
        co_await NextFrame();
    }
    // The loop ends before t = 1 is ever drawn, so without these two lines the camera would stop
    // short of its goal.
    camera->SetPosition(goal);
    camera->SetRotation(goalRotation);
}

void LayFlat(Ref<SceneObject> pickUp, bool flat, const Vector3& flatAngles) {
    const Ref<PickupSpin> spin = pickUp ? pickUp->GetInChildren<PickupSpin>() : nullptr;
    // Tiles without a coin or kit arrive here with null and are passed over.
    if (!spin) return;
    if (flat)
        spin->SetCurrentRotation(flatAngles);
    else
        spin->ResetRotation();
}

}  // namespace

Routine TopView::Rise() {
    const Ref<CameraMovement> rig = Playfield::LocalRig();
    const Vector3 goal = WithY(Zarn_ArenaSetter::S->GetCenterTransform()->Position(), kHeight);
    const Quaternion lookingDown = Euler(90, SeatYaw(Playfield::LocalPlayer()->playerNumber), 0);
    rig->isMoving = true;
    co_await Fly(rig->cam->sceneObject, goal, lookingDown);
}

Routine TopView::Descend() {
    const Ref<CameraMovement> rig = Playfield::LocalRig();
    // Taken from the tilter, because the flight up has overwritten the camera's own rotation.
    const Quaternion tilted = rig->tilter->Rotation();
    rig->isMoving = true;
    co_await Fly(rig->cam->sceneObject, rig->lastCamWorldPos, tilted);
    rig->isMoving = false;
}

void TopView::LayPickUpsFlat(bool flat) {
    for (const Ref<Zarn_Tile>& tile : Playfield::Tiles()) {
        LayFlat(tile->vpCoinInstance, flat, {0, 0, 90});
        LayFlat(tile->repairKitInstance, flat, {90, 0, 0});
    }
}
