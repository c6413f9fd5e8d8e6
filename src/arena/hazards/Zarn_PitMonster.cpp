/*
 * Runs a pit creature's search and its attack as routines, with isSearchActive and isMonsterActive
 * telling others when each is over. An attack marks the neighbouring tile, turns the model, plays
 * the strike, and then hands the robot to its own state machine as a knockback into the pit. The
 * robot is picked when the attack begins and kept in targetRobot through all later steps. Every
 * attack that runs to its end finishes in OnAttackFinished, which clears the tile's warning.
 */
#include "arena/hazards/Zarn_PitMonster.h"

#include <cmath>

#include "arena/Zarn_ArenaSetter.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Description.h"
#include "engine/graphics/ParticleSystem.h"
#include "foundation/options/GameOption.h"
#include "robots/Zarn_Robot.h"
#include "robots/Zarn_Rotation.h"
#include "robots/fsm/StateMachine.h"

namespace {

constexpr float kSearchSeconds = 1.5F;
constexpr float kSearchFade = 0.01F;
constexpr float kWarningBlink = 0.5F;
constexpr float kDegreesPerSecond = 360;
constexpr float kStrikeSeconds = 1.8F;
// A robot that is still alive by then has been stopped on its way, and the monster gives up.
constexpr float kPullSeconds = 3;

}  // namespace

REGISTER_TYPE(Zarn_PitMonster, Component);

void Zarn_PitMonster::Describe(Description<Zarn_PitMonster>& type) {
    type.Field("soundClip", &Zarn_PitMonster::soundClip)
        .Field("scopeModel", &Zarn_PitMonster::scopeModel)
        .Field("monsterModel", &Zarn_PitMonster::monsterModel)
        .Field("showEffect", &Zarn_PitMonster::showEffect)
        .Field("monsterPivot", &Zarn_PitMonster::monsterPivot);
}

void Zarn_PitMonster::OnWake() {
    audio = sceneObject->GetOrAdd<AudioSource>();
}

void Zarn_PitMonster::OnStart() {
    monsterAnimator = monsterModel->Get<Animator>();
    scopeAnimator = scopeModel->Get<Animator>();
    // The creature must be a direct child of its pit's tile, which is where the neighbour is
    // counted from and where the robot is pulled to.
    parentTile = sceneObject->Parent()->Get<Zarn_Tile>();
}

void Zarn_PitMonster::MonsterTargetSearchAnimationStart() {
    StartRoutine(Search());
}

Routine Zarn_PitMonster::Search() {
    isSearchActive = true;
    scopeAnimator->CrossFade("Search", kSearchFade);
    co_await WaitSeconds(kSearchSeconds);
    isSearchActive = false;
}

void Zarn_PitMonster::DoAttack(const Vector3& targetDir) {
    // Leaves before isMonsterActive is set, since no routine would follow to clear it.
    if (targetDir == kZero) return;
    isMonsterActive = true;
    StartRoutine(Attack(targetDir));
}

Routine Zarn_PitMonster::Attack(Vector3 targetDir) {
    targetTile = Zarn_ArenaSetter::S->GetTile(parentTile, targetDir, 1);
    targetTile->SetBlinkOption(BlinkType::Attack, kWarningBlink);
    targetTile->SetBlinkOn(true);
    // Taken before the turn and the strike, so a robot that enters the tile later is not pulled.
    targetRobot = targetTile->GetRobotInTile();
    co_await TurnToward(targetDir);

    monsterAnimator->Play("Attack");
    audio->PlayOneShot(soundClip, GameOption::S ? GameOption::S->SoundVolume() : 1);
    showEffect->Play();
    co_await WaitSeconds(kStrikeSeconds);

    PullRobot();
    const Time::FrameNumber pulledAt = Time::Frame();
    // Ends at once without a robot. A living robot is given kPullSeconds, while a dead one is
    // waited for until its reference is empty, however long that takes.
    co_await WaitUntil([this, pulledAt] {
        return !targetRobot || (!targetRobot->fsm->isDead && Time::Since(pulledAt) > kPullSeconds);
    });
    OnAttackFinished();
}

Routine Zarn_PitMonster::TurnToward(Vector3 targetDir) {
    const float angle = Zarn_Rotation::GetAngle(monsterPivot->Forward(), targetDir);
    const Quaternion from = monsterPivot->LocalRotation();
    // Each step is computed from the starting rotation, so rounding errors do not add up. A turn
    // of -90 degrees takes a quarter of a second, with copysign giving the direction, and the line
    // after the loop sets the exact angle that the steps stop short of.
    for (float turned = 0; turned < std::abs(angle); turned += kDegreesPerSecond * Time::kStep) {
        monsterPivot->SetLocalRotation(from * Euler(0, std::copysign(turned, angle), 0));
        co_await NextFixedStep();
    }
    monsterPivot->SetLocalRotation(from * Euler(0, angle, 0));
}

void Zarn_PitMonster::PullRobot() {
    if (!targetRobot) return;
    const Vector3 pit = parentTile->Position();
    // The centre of the robot's tile, not the robot's own position, so the push runs straight from
    // tile to tile even if the robot stands off centre.
    const Vector3 from = Zarn_ArenaSetter::S->GetTile(targetRobot->sceneObject->Position())->Position();
    StateMachine& fsm = *targetRobot->fsm;
    fsm.knockbackInfor = KnockbackInfor(sceneObject, Normalized(pit - from), parentTile, 1, CameraShakeType::None);
    fsm.destPos = pit;
    fsm.isKnockback = true;
}

void Zarn_PitMonster::OnAttackFinished() {
    isMonsterActive = false;
    // Clearing targetTile below makes a second call harmless to a tile that something else may be
    // blinking by then.
    if (!targetTile) return;
    targetTile->SetDefaultBlinkOption();
    targetTile->SetBlinkOn(false);
    targetTile = nullptr;
}

void Zarn_PitMonster::ForcedCancel() {
    // The stopped routines no longer reach the lines that clear the two flags, so they are cleared
    // here.
    StopAllRoutines();
    isSearchActive = false;
    isMonsterActive = false;
}
