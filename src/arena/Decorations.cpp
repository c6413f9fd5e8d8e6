/*
 * Moves, turns and breaks the props of a map. The components work independently: the engine calls
 * their start and update methods, and each changes its own object or, for the breakable one, the
 * pieces it lists. Those that turn toward something read its position anew on each update, so they
 * follow it as it moves. The two that depend on elapsed time between updates, Matine and the
 * struggling monster, add up Time::kStep themselves.
 */
#include "arena/Decorations.h"

#include <cmath>

#include "arena/Seats.h"
#include "arena/camera/CameraMovement.h"
#include "engine/animation/Animator.h"
#include "engine/content/Description.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Input.h"
#include "match/Zarn_PlayerManager.h"

namespace {

constexpr float kSpinDegreesPerSecond = 100;
constexpr float kDebrisSeconds = 8;
constexpr float kShortestRest = 60;
constexpr float kLongestRest = 180;

}  // namespace

REGISTER_TYPE(Rotate, Component);
REGISTER_TYPE(Matine, Component);
REGISTER_TYPE(Zarn_BreakableObstacle, Component);
REGISTER_TYPE(Zarn_CameraFollow, Component);
REGISTER_TYPE(Zarn_Dice, Component);
REGISTER_TYPE(Zarn_LookAtTarget, Component);
REGISTER_TYPE(Zarn_TempFunction, Component);
REGISTER_TYPE(TwincityMonsterStruggle, Component);

void Rotate::OnStart() {
    angle = EulerAngles(sceneObject->Rotation());
}

void Rotate::OnUpdate() {
    // The angle is kept in the field and not read back from the rotation, because the same
    // rotation can be written as different Euler angles. Wrapping at 360 keeps the number small,
    // so it loses no precision in a long match: 359 plus 2 becomes 1.
    angle.y = std::fmod(angle.y + Time::kStep * kSpinDegreesPerSecond, 360.0F);
    sceneObject->SetRotation(Euler(angle));
}

void Matine::Describe(Description<Matine>& type) {
    type.Field("radius", &Matine::radius)
        .Field("speed", &Matine::speed)
        .Field("runningTime", &Matine::runningTime)
        .Field("target", &Matine::target);
}

void Matine::OnUpdate() {
    runningTime += Time::kStep * speed;
    const float height = sceneObject->Position().y;
    // At a running time of 0 the object is at (radius, height, 0), and a quarter circle later at
    // (0, height, radius). At the default speed of 2 a full circle takes about 3.14 seconds.
    sceneObject->SetPosition({radius * std::cos(runningTime), height, radius * std::sin(runningTime)});
    if (target) sceneObject->LookAt(target->Position());
}

void Zarn_BreakableObstacle::Describe(Description<Zarn_BreakableObstacle>& type) {
    type.Field("pieces", &Zarn_BreakableObstacle::pieces);
}

void Zarn_BreakableObstacle::OnUpdate() {
    // Without the check for text focus, typing a B into a text field would break the obstacle.
    if (Input::WentDown(Key::B) && !Input::HasTextFocus()) GetDamage();
}

void Zarn_BreakableObstacle::GetDamage() {
    // The whole is taken out of physics first, so that the pieces do not collide with it when they
    // are let go. The object and each piece must have a RigidBody and a Collider.
    sceneObject->Get<RigidBody>()->isKinematic = true;
    sceneObject->Get<Collider>()->SetEnabled(false);
    for (const Ref<SceneObject>& piece : pieces) {
        piece->Get<RigidBody>()->isKinematic = false;
        piece->Get<Collider>()->isTrigger = false;
    }
    CallAfter(kDebrisSeconds, [this] { sceneObject->Destroy(); });
}

void Zarn_CameraFollow::Describe(Description<Zarn_CameraFollow>& type) {
    type.Field("targetCamera", &Zarn_CameraFollow::targetCamera)
        .Field("alwaysFollow", &Zarn_CameraFollow::alwaysFollow);
}

void Zarn_CameraFollow::OnFixedUpdate() {
    if (alwaysFollow && targetCamera) LookAt();
}

void Zarn_CameraFollow::LookAt() {
    // Does not test targetCamera as OnFixedUpdate does, so other callers must have set it first.
    sceneObject->LookAt(targetCamera->Position());
}

void Zarn_Dice::Describe(Description<Zarn_Dice>& type) {
    type.Operation("PlayAnimation", &Zarn_Dice::PlayAnimation)
        .Operation("DiceAnimationDone", &Zarn_Dice::DiceAnimationDone)
        .Operation("OnTouchBegin", &Zarn_Dice::OnTouchBegin)
        .Operation("OnTouch", &Zarn_Dice::OnTouch)
        .Operation("OnTouchEnd", &Zarn_Dice::OnTouchEnd);
}

void Zarn_Dice::PlayAnimation(int diceNumber) {
    // The number goes into the name unchecked: 3 plays "Dice3". Without an animator nothing
    // happens.
    if (const Ref<Animator> animator = sceneObject->Get<Animator>()) animator->Play(fmt::format("Dice{}", diceNumber));
}

void Zarn_LookAtTarget::OnFixedUpdate() {
    const Ref<Zarn_PlayerInfo> player = Zarn_PlayerManager::S ? Zarn_PlayerManager::S->I : nullptr;
    if (!player || !player->playerCam) return;
    sceneObject->LookAt(player->playerCam->sceneObject->Position());

    // For a player without a seat, or while the camera is on the move, the full turn made by
    // LookAt stands.
    if (!IsSeat(player->playerNumber) || player->playerCamRoot->isMoving) return;
    // Keeps only the tilt that LookAt has just worked out, so it must run after it. The heading
    // comes from the seat, half a turn round to face the player, and the roll is cleared.
    sceneObject->SetRotation(Euler(EulerAngles(sceneObject->Rotation()).x, SeatYaw(player->playerNumber) + 180, 0));
}

void Zarn_TempFunction::Describe(Description<Zarn_TempFunction>& type) {
    type.Field("min", &Zarn_TempFunction::min)
        .Field("max", &Zarn_TempFunction::max)
        .Field("speed", &Zarn_TempFunction::speed);
}

void Zarn_TempFunction::OnFixedUpdate() {
    // PingPong runs from 0 to max - min and back. With min 1, max 3 and a scaled time of 2.5 it
    // gives 1.5, so the length is 2.5 and shrinking.
    const float length = min + PingPong(Time::Seconds() * speed, max - min);
    sceneObject->Get<MeshRenderer>()->MainMaterial().textureScale = {0, length};
}

void TwincityMonsterStruggle::OnStart() {
    // Also sets the first rest. Otherwise timeStamp would still be 0 and the creature would thrash
    // at the first update.
    Play("None");
}

void TwincityMonsterStruggle::OnFixedUpdate() {
    timer += Time::kStep;
    if (timer > timeStamp) Play("Struggle");
}

// Each call starts a new rest of 60 to 180 seconds, so after every "Struggle" the next one is
// already timed. The length is drawn from Random::Looks(), while ItemPositionSearch draws from
// Random::Rules().
void TwincityMonsterStruggle::Play(const std::string& state) {
    timer = 0;
    timeStamp = Random::Looks().Range(kShortestRest, kLongestRest);
    sceneObject->GetOrAdd<Animator>()->Play(state);
}
