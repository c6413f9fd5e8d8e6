#include "robots/modules/Zarn_TimeBomb.h"

#include "engine/content/Description.h"
#include "robots/Board.h"
#include "robots/Feedback.h"
#include "robots/Zarn_Robot.h"

namespace {
// How long a count-down step, or the explosion, holds the match.
constexpr float kPlayTime = 2;
}  // namespace

REGISTER_TYPE(Zarn_TimeBomb, Zarn_Projectile);

void Zarn_TimeBomb::Describe(Description<Zarn_TimeBomb>& type) {
    type.Field("mesh", &Zarn_TimeBomb::mesh_);
}

// Here rather than in Destroy, because a bomb can also go back to its pool with the wreck that carries it.
void Zarn_TimeBomb::OnEnable() {
    owner = nullptr;
    targetRobot = nullptr;
    ownerPlayerNumber = 0;
    count = kFreshCount;
    isPlaying = false;
    isEndMove = false;
    mesh_->SetActive(true);
    mesh_->SetLocalPosition(kZero);
    SetColliderEnabled(false);
    sceneObject->SetLocalScale(kOne);
    sceneObject->SetRotation(kNoRotation);
}

void Zarn_TimeBomb::StartWaitMoveCoroutine() {
    StartRoutine(WaitDoMove());
}

Routine Zarn_TimeBomb::WaitDoMove() {
    co_await WaitUntil([this] { return isEndMove; });
    const Ref<Zarn_Tile> tile = Tile();
    if (tile->tileType == TileType::pits) {
        Explosion();
    } else if (const Ref<Zarn_Robot> robot = tile->GetRobotInTile()) {
        robot->SetTimeBomb(this);
    } else {
        // The attack lasts until an older bomb here has made way, or the next robot would race against it.
        co_await tile->WaitSetTimeBomb(this);
    }
    EndOwnersAttack();
}

void Zarn_TimeBomb::OnTriggerEnter(Ref<Collider> other) {
    // Of two robots that touch it in the same step, the first has switched the collider off.
    if (!sceneObject->Get<Collider>()->IsEnabled()) return;
    if (const auto robot = other->sceneObject->Get<Zarn_Robot>()) robot->SetTimeBomb(this);
}

void Zarn_TimeBomb::CountDown() {
    if (std::exchange(isPlaying, true)) return;
    --count;
    StartRoutine(count > 0 ? Tick() : Explode());
}

void Zarn_TimeBomb::Explosion() {
    if (!std::exchange(isPlaying, true)) StartRoutine(Explode());
}

Routine Zarn_TimeBomb::Tick() {
    Feedback::Sound(Sounds::kTimeBomb);
    Feedback::Blink(BlastArea(Tile()), BlinkType::Tactic);
    co_await WaitSeconds(kPlayTime);
    isPlaying = false;
}

Routine Zarn_TimeBomb::Explode() {
    mesh_->SetActive(false);
    SetColliderEnabled(false);
    Feedback::Sound(Sounds::kExplosion);
    Feedback::Blink(BlastArea(Tile()));
    Blast(Tile(), Define::Effects::VFX_ExplosionTimebomb, CameraShakeType::Timebomb);
    co_await WaitSeconds(kPlayTime);
    Destroy();
}

void Zarn_TimeBomb::Destroy() {
    if (targetRobot) {
        targetRobot->timeBombInstance = nullptr;
        targetRobot->IsTimeBombOn = false;
    }
    LeaveTile();
    isPlaying = false;
    Feedback::Return(sceneObject);
}

void Zarn_TimeBomb::SetColliderEnabled(bool enabled) {
    sceneObject->Get<Collider>()->SetEnabled(enabled);
}

void Zarn_TimeBomb::RideOn(Ref<SceneObject> robot) {
    constexpr float kCarriedHeight = 3.5F;
    SetColliderEnabled(false);
    LeaveTile();
    sceneObject->SetPosition(robot->Position() + kUp * kCarriedHeight);
    sceneObject->SetParent(robot);
    // From up there it would hide behind the status panel, and seem to belong to the robot on the next tile.
    const Vector3 onTheShoulders{0, -0.9F, -0.35F};
    mesh_->SetPosition(robot->Descendant("StatusBar_Root")->ToWorld(onTheShoulders));
}

void Zarn_TimeBomb::LeaveTile() {
    const Ref<Zarn_Tile> tile = Tile();
    if (tile->timebombInstance != this) return;
    tile->SetTimeBombInstance(nullptr);
    tile->SetIsHaveTimeBomb(false);
}

Ref<Zarn_Tile> Zarn_TimeBomb::Tile() const {
    return Board().GetTile(sceneObject->Position());
}
