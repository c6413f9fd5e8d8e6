/*
 * Takes a robot out of play, by a fall or by destruction, and finally removes it. Both states
 * enter through LeavePlay, which marks the robot dead and restarts the clock they share. FallState
 * sinks and shrinks the robot until isDoneFall is set; DeadState settles score, modules and
 * messages on entry, then waits before removal. The cause of death is worked out from the phase,
 * the recorded attackers and the previous state. Progress is kept on the StateMachine, since the
 * state methods are const and the states hold just their settings.
 */
#include "robots/fsm/DeathStates.h"

#include "arena/camera/CameraMovement.h"
#include "engine/content/Description.h"
#include "engine/physics/Collider.h"
#include "foundation/managers/PoolManager.h"
#include "match/GameController.h"
#include "match/SimulationObserver.h"
#include "match/Zarn_GamePlayData.h"
#include "match/Zarn_PlayerManager.h"
#include "network/PacketTransmission.h"
#include "presentation/effects/Zarn_ParticleManager.h"
#include "presentation/hud/Zarn_RobotPanel.h"
#include "robots/Feedback.h"
#include "robots/Zarn_Robot.h"
#include "robots/fsm/HitStates.h"
#include "robots/fsm/StateMachine.h"
#include "robots/modules/Zarn_TimeBomb.h"

using Define::Effects;
using DeathType = DeadState::DeathType;

namespace {

void LeavePlay(StateMachine& fsm) {
    fsm.isDead = true;
    // FallState and DeadState count on this one clock. Without the reset, a robot that fell for
    // 0.7 seconds and then entered DeadState would have that much taken off its 3 second wait.
    fsm.elapsedTime = 0;
    fsm.BeginActing();
    fsm.sceneObject->Get<Collider>()->SetEnabled(false);
    Feedback::LocalCamera()->CameraMoveStart(fsm.sceneObject);
}

// Cards not named here earn no achievement, so a kill by a plain hit passes through silently.
void KillByModuleAchievementHandle(Card card, int attackNumber) {
    switch (card) {
        case Card::SAWBLADE: return Feedback::Report(CombatAchievement::SawBladeKill, attackNumber);
        case Card::BOMB: return Feedback::Report(CombatAchievement::BombKill, attackNumber);
        case Card::DOUBLEATTACK: return Feedback::Report(CombatAchievement::DoubleAttackKill, attackNumber);
        case Card::AMARGEDDON: return Feedback::Report(CombatAchievement::AmargeddonKill, attackNumber);
        default: return;
    }
}

// Works from two records. attackInfo, which may be empty, names the module and attacker of the
// last hit taken; lastAttackPlayer names who gets the kill, and FallState may have set it to the
// pusher.
void CreditKill(const StateMachine& fsm) {
    Zarn_Robot& robot = *fsm.owner;
    Zarn_GamePlayData::S->RenewNumberOfDeadByRobot(robot.PlayerNumber());
    if (const auto& hit = fsm.attackInfo) {
        KillByModuleAchievementHandle(hit->moduleInfo, hit->attackerNumber);
        Zarn_GamePlayData::S->RenewNumberOfRobotsKilledByPlayerInThisTurn(hit->attackerNumber, robot.PlayerNumber());
    }
    const Ref<Zarn_PlayerInfo> killer = Zarn_PlayerManager::S->GetPlayerByPlayerNumber(robot.lastAttackPlayer);
    // Nobody is rewarded for destroying their own robot, or when the number belongs to no player.
    if (killer && killer != robot.playerInfo) killer->OnKillRobot(fsm.owner);
    if (robot.IsLocal()) ++Zarn_GamePlayData::S->death;
}

void ForfeitPoint(Zarn_PlayerInfo& player) {
    player.SetVictoryPoint(player.VictoryPoint() - 1);
    // Sends the resulting total, read back after the change, and not the difference.
    PacketTransmission::SendVictoryPointPacket(player.playerNumber, player.VictoryPoint());
}

void ShowMessage(DeathType cause, const StateMachine& fsm) {
    const int player = fsm.owner->PlayerNumber();
    switch (cause) {
        case DeathType::KilledByOpponent:
            // Without a recorded hit, as when a robot was pushed into a pit, the last attacker's
            // number stands in.
            return Feedback::Feed(MSG2DEventType::DeadToPlayer,
                                  fsm.attackInfo ? fsm.attackInfo->attackerNumber : fsm.owner->lastAttackPlayer);
        case DeathType::KillSelf: return Feedback::Feed(MSG2DEventType::KillSelf, player);
        case DeathType::FallSelf: return Feedback::Feed(MSG2DEventType::FallSelf, player);
        case DeathType::Trap: return Feedback::Feed(MSG2DEventType::DeadToTrap, player);
        case DeathType::SuddenDeath:
            Feedback::Feed(MSG2DEventType::DeadToTrap, player);
            // The one point shown here matches the one ForfeitPoint takes.
            return Feedback::Float(MSG3DEventType::PointDown, player, 1);
        case DeathType::None: return;
    }
}

// Either record is enough. A robot whose last hit was its own counts as a self kill even if
// lastAttackPlayer names someone else.
bool IsSelfKill(const StateMachine& fsm) {
    const int player = fsm.owner->PlayerNumber();
    return fsm.owner->lastAttackPlayer == player || (fsm.attackInfo && fsm.attackInfo->attackerNumber == player);
}

void HandleDeathEachGamePhase(const StateMachine& fsm) {
    const DeathType cause = DeadState::CauseOfDeath(fsm);
    // The point is taken whether or not the robot is local; the message is for the local player's
    // robot.
    if (cause == DeathType::SuddenDeath) ForfeitPoint(*fsm.owner->playerInfo);
    if (fsm.owner->IsLocal()) ShowMessage(cause, fsm);
}

void PlayRobotDestroyEffect(const Vector3& position) {
    Feedback::Effect(Effects::VFX_ExplosionRobot, position);
    Feedback::Sound(Sounds::kExplosion);
}

}  // namespace

REGISTER_TYPE(FallState, StateBase);
REGISTER_TYPE(DeadState, StateBase);

void FallState::Describe(Description<FallState>& type) {
    type.Field("fallTime", &FallState::fallTime).Field("endScale", &FallState::endScale);
}

void FallState::OnEnterState(StateMachine& fsm) const {
    LeavePlay(fsm);
    if (GameController::instance->gameData.mapType == MapType::Rome) {
        constexpr float kSplashDelay = 0.1F;
        Feedback::Sound(Sounds::kFallInWater, kSplashDelay);
        Zarn_ParticleManager::Instance->DelayedPlayParticleOwnPosition(Effects::VFX_FallInWater, fsm.sceneObject,
                                                                       kSplashDelay);
    }
    const Ref<Zarn_Robot> pusher = SimulationObserver::Instance->currentPusher;
    // Zero stands for no attacker so far. An earlier attacker keeps the claim, and the current
    // pusher gets it just when there is none.
    if (fsm.owner->lastAttackPlayer == 0 && pusher) fsm.owner->lastAttackPlayer = pusher->PlayerNumber();
    fsm.PlayClip("Fall");
    // Action interpolates from this scale, so it must be taken before the first shrinking step.
    fsm.startScale = fsm.sceneObject->LocalScale();
}

void FallState::Action(StateMachine& fsm, float deltaTime) const {
    fsm.elapsedTime += deltaTime;
    fsm.isDoneFall = fsm.elapsedTime >= fallTime;
    // Leaving here keeps the fraction below 1 and avoids dividing by a fallTime of zero. With 0.7
    // seconds, the robot is halfway to endScale at 0.35.
    if (fsm.isDoneFall) return;
    fsm.sceneObject->SetPosition(fsm.Position() + kDown * (fsm.fallSpeed * deltaTime));
    fsm.sceneObject->SetLocalScale(Lerp(fsm.startScale, endScale, fsm.elapsedTime / fallTime));
}

void FallState::OnExitState(StateMachine& fsm) const {
    // A flag left set would end the next fall as soon as FallDoneDecision looked at it.
    fsm.isDoneFall = false;
}

void DeadState::Describe(Description<DeadState>& type) {
    type.Field("delayTime", &DeadState::delayTime);
}

// The phase outranks everything else: in the resolution turn or sudden death, attackers are not
// considered. After that, a self kill is told apart by the previous state, and one from some other
// state yields None, which shows no message.
DeathType DeadState::CauseOfDeath(const StateMachine& fsm) {
    if (GameController::PhaseType() == Define::Phase::ResolutionTurn) return DeathType::Trap;
    if (GameController::PhaseType() == Define::Phase::SuddenDeath) return DeathType::SuddenDeath;
    if (!IsSelfKill(fsm)) return DeathType::KilledByOpponent;
    if (fsm.prevState.As<DamagedState>()) return DeathType::KillSelf;
    return fsm.prevState.As<FallState>() ? DeathType::FallSelf : DeathType::None;
}

void DeadState::OnEnterState(StateMachine& fsm) const {
    Zarn_Robot& robot = *fsm.owner;
    LeavePlay(fsm);
    fsm.PlayClip("Dead");
    PlayRobotDestroyEffect(robot.GetCenterPosition());

    // The scoring comes first: it asks whether the dummy gear is still on.
    CreditKill(fsm);
    robot.addOnsMgr->UseBombModule();
    robot.addOnsMgr->UseDummyGearModule();

    HandleDeathEachGamePhase(fsm);
    robot.GiveUpEverything();
    // A wreck stays in sight until it is taken off the board, but a robot that has fallen is gone from it, and its tag
    // would hang over an empty tile until then.
    if (fsm.prevState.As<FallState>() && robot.panel) robot.panel->sceneObject->SetActive(false);
}

void DeadState::Action(StateMachine& fsm, float deltaTime) const {
    if (fsm.elapsedTime < delayTime) {
        fsm.elapsedTime += deltaTime;
        return;
    }
    // A bomb that is still playing holds the wreck on the board past delayTime. It is destroyed
    // once it has finished.
    if (const Ref<Zarn_TimeBomb> bomb = fsm.owner->timeBombInstance) {
        if (bomb->isPlaying) return;
        bomb->Destroy();
    }
    // Pooled objects are handed back while the robot still carries them; after its removal they
    // could no longer be found through its children.
    for (const Ref<Poolable>& carried : fsm.sceneObject->GetAllInChildren<Poolable>()) {
        Feedback::Return(carried->sceneObject);
    }
    fsm.owner->ForcedKillRobot();
}
