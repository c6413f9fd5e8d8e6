/*
 * Carries out a robot's reaction to a hit, a dodge or a stun. DamagedState moves the first of the
 * pending hits into attackInfo, where the death code later finds it, and lets the damage that got
 * through choose the clip. The other two states answer flags on the machine and reset them. Both
 * DamagedState and DodgeState turn the robot towards the attacker in attackInfo.
 */
#include "robots/fsm/HitStates.h"

#include "arena/camera/CameraMovement.h"
#include "engine/content/Description.h"
#include "match/Zarn_GamePlayData.h"
#include "match/Zarn_PlayerManager.h"
#include "presentation/effects/Zarn_CameraEffect.h"
#include "robots/AnimationEventHandler.h"
#include "robots/Feedback.h"
#include "robots/Zarn_Robot.h"
#include "robots/fsm/StateMachine.h"
#include "robots/modules/Zarn_ModuleCardExcutor.h"

using Define::Effects;

namespace {

void ForwardToAttacker(const StateMachine& fsm) {
    if (!fsm.attackInfo) return;
    const Ref<Zarn_PlayerInfo> attacker =
        Zarn_PlayerManager::S->GetPlayerByPlayerNumber(fsm.attackInfo->attackerNumber);
    // The robot keeps its heading if the attacker is unknown or has no robot.
    if (attacker && attacker->playerRobot) fsm.Face(attacker->playerRobot->Position() - fsm.Position());
}

void PlayHitEffect(const Zarn_Robot& robot, const AttackInfo& hit) {
    if (hit.effectType != Effects::None) Feedback::Effect(hit.effectType, robot.GetCenterPosition());
    // A hit without damage may still show its effect, but it brings neither red vignette nor
    // camera shake.
    if (hit.damage <= 0) return;
    if (robot.IsLocal()) Feedback::LocalCamera()->camEffect->SetVignette(kRed);
    Feedback::Shake(hit.cameraShakeType);
}

}  // namespace

REGISTER_TYPE(DamagedState, StateBase);
REGISTER_TYPE(DodgeState, StateBase);
REGISTER_TYPE(InActivityState, StateBase);

void DamagedState::OnEnterState(StateMachine& fsm) const {
    Zarn_Robot& robot = *fsm.owner;
    // Needs a pending hit, as DamagedDecision checks; at() throws on an empty queue. The hit is
    // copied because the erase below removes the original.
    const AttackInfo hit = fsm.pendingHits.at(0);
    fsm.pendingHits.erase(fsm.pendingHits.begin());
    fsm.attackInfo = hit;
    fsm.BeginActing();
    fsm.aniEventHandler->isDoneDamaged = false;
    // Must precede TakeHits, so that the hit count recorded is the one from before this blow.
    Zarn_GamePlayData::S->RenewOtherRobotsAttackedByRobotsOnThatTurn(hit.attackerNumber, robot.PlayerNumber(),
                                                                     robot.HitCount());
    PlayHitEffect(robot, hit);
    robot.lastAttackPlayer = hit.attackerNumber;
    // A blow without damage only repeats the last reaction.
    if (hit.damage != 0) {
        Feedback::Float(MSG3DEventType::hpDown, robot.PlayerNumber(), hit.damage);
        // What TakeHits returns decides the clip: if the shield takes a blow of 1 whole, the
        // result is 0 and "Shield" plays.
        fsm.prevDamagedAnimation = GetAnimationClipName(robot.TakeHits(hit.damage));
        ForwardToAttacker(fsm);
    }
    fsm.PlayClip(fsm.prevDamagedAnimation);
}

void DamagedState::OnExitState(StateMachine& fsm) const {
    fsm.aniEventHandler->isDoneDamaged = false;
}

void DodgeState::OnEnterState(StateMachine& fsm) const {
    // Cleared on entry, so DodgeDecision does not ask for a second dodge of the same attack.
    fsm.isDodgeAttack = false;
    fsm.BeginActing();
    fsm.owner->moduleCardExcutor->UseCard(Card::DODGE, MSG2DEventType::UseDodge);
    ForwardToAttacker(fsm);
    Feedback::Sound(Sounds::kDodge);
    Feedback::Float(MSG3DEventType::Miss, fsm.owner->PlayerNumber(), 1);
    fsm.PlayClip("Dodge");
}

void DodgeState::OnExitState(StateMachine& fsm) const {
    fsm.aniEventHandler->isDoneDodge = false;
}

void InActivityState::OnEnterState(StateMachine& fsm) const {
    constexpr float kStarsHeight = 1.25F;
    Zarn_Robot& robot = *fsm.owner;
    fsm.BeginActing();
    Feedback::Effect(Effects::VFX_EMPHit, robot.GetCenterPosition());
    Feedback::Effect(Effects::VFX_EMPStun, robot.GetCenterPosition() + kUp * kStarsHeight);
    robot.SoundPlay("stun");
    fsm.PlayClip("Inactivity");
    robot.moduleCardExcutor->DestroyCardAll();
}

void InActivityState::OnExitState(StateMachine& fsm) const {
    fsm.aniEventHandler->isDoneInActivity = false;
    fsm.isInActivity = false;
}
