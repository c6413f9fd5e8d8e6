// The decisions that only look. Those that also change the machine are in CollisionDecisions.cpp.
#include <algorithm>

#include "engine/content/Description.h"
#include "engine/physics/Physics.h"
#include "robots/AnimationEventHandler.h"
#include "robots/Board.h"
#include "robots/Zarn_Robot.h"
#include "robots/fsm/StateMachine.h"
#include "robots/modules/Zarn_ModuleCardExcutor.h"
#include "robots/modules/Zarn_TimeBomb.h"

// The name cannot take parentheses, being a class's.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define DECISION(Name, test)                                                                \
    class Name : public DecisionBase {                                                      \
        bool Decision([[maybe_unused]] StateMachine& fsm) const override { return (test); } \
    };                                                                                      \
    REGISTER_TYPE(Name, DecisionBase)
// NOLINTEND(bugprone-macro-parentheses)

namespace {

// False without an order, so callers need no check of their own before asking for a type.
bool HasOrder(const StateMachine& fsm, BehaviourType type) {
    return fsm.behavior && fsm.behavior->behaviourType == type;
}

bool IsOverPit(const StateMachine& fsm) {
    constexpr float kReach = 0.4F;
    return !Physics::OverlapSphere(fsm.BodyCentre(), kReach, fsm.holeMask).empty();
}

// The tolerance absorbs rounding: 0.0005 units from the centre still counts as centred, 0.01 does
// not.
bool IsOffCentre(const StateMachine& fsm) {
    constexpr float kTolerance = 0.001F;
    return Distance(fsm.Position(), CentreOf(fsm.owner->Tile(), fsm.Position())) > kTolerance;
}

// The asking robot is left out, or it would wait for itself. A robot alone on the board gets true
// at once.
bool AreOthersAtRest(const StateMachine& fsm) {
    return std::ranges::all_of(Board().robotsInArena,
                               [&](Ref<Zarn_Robot> robot) { return robot == fsm.owner || robot->fsm->IsAtRest(); });
}

// Needs the pusher's role and at least one of the two cards. It just looks; no card is used up
// here.
bool HasWaveToFire(const Zarn_Robot& robot) {
    const Zarn_ModuleCardExcutor& slots = *robot.moduleCardExcutor;
    return robot.pushType == PushType::Pusher &&
           (slots.IsHaveModuleCard(Card::SHOCKWAVE) || slots.IsHaveModuleCard(Card::REPULSIONBLAST));
}

// A bomb that has finished but still exists gives false, the same test by which DeadState decides
// to destroy it.
bool IsBombPlaying(const Zarn_Robot& robot) {
    return robot.timeBombInstance && robot.timeBombInstance->isPlaying;
}

// What the robot has been told to do.
DECISION(OrderDecision, fsm.behavior.has_value());
DECISION(MoveDecision, HasOrder(fsm, BehaviourType::Move));
// MoveDecision is true as well for a computer robot with a move order, so the two do not exclude
// each other.
DECISION(KillbotMoveDecision, fsm.owner->IsComputer() && HasOrder(fsm, BehaviourType::Move));
DECISION(AttackDecision, HasOrder(fsm, BehaviourType::Attack));
DECISION(HaveWaveModuleDecision, HasWaveToFire(*fsm.owner));

// What has happened to it.
DECISION(KnockbackDecision, fsm.knockbackInfor.has_value());
// DamagedState takes one hit per entry, so with two pending this holds again after the first has
// been dealt with.
DECISION(DamagedDecision, !fsm.pendingHits.empty());
DECISION(DodgeDecision, fsm.isDodgeAttack);
// Stays true during the whole stun, because InActivityState clears the flag on exit. DodgeState
// clears its own on entry.
DECISION(InactivityDecision, fsm.isInActivity);
DECISION(FallDecision, IsOverPit(fsm));
// TrapDecision uses the same limit to let wrecks pass.
DECISION(DeadDecision, fsm.owner->HitCount() >= Zarn_Robot::kFatalHits);
DECISION(OffCentreDecision, IsOffCentre(fsm));
// The collision state deals a saw blade's hit itself.
DECISION(DamagedBySawblade, false);

// What it waits for.
DECISION(OthersAtRestDecision, AreOthersAtRest(fsm));
DECISION(TimeBombPlayingDecision, IsBombPlaying(*fsm.owner));
// The flags behind these tests outlive the state that waits for them. KillbotMoveState, for one,
// clears isDoneMove on exit, so that the next move does not end before it starts.
DECISION(MoveDoneDecision, fsm.isDoneMove);
DECISION(WalkToDoneDecision, fsm.isDoneWalkTo);
DECISION(KnockbackDoneDecision, fsm.isDoneKnockback);
DECISION(FallDoneDecision, fsm.isDoneFall);
DECISION(SpawnDoneDecision, fsm.aniEventHandler->isDoneSpawn);
DECISION(StopDoneDecision, fsm.aniEventHandler->isDoneStop);
DECISION(AttackDoneDecision, fsm.aniEventHandler->isDoneAttack);
DECISION(CollideWithRobotDoneDecision, fsm.aniEventHandler->isDoneCollideWithRobot);
DECISION(FireWaveDoneDecision, fsm.aniEventHandler->isDoneFireWave);
// DamagedState, DodgeState and InActivityState reset their flags on the animation handler when
// they exit.
DECISION(DamagedDoneDecision, fsm.aniEventHandler->isDoneDamaged);
DECISION(DodgeDoneDecision, fsm.aniEventHandler->isDoneDodge);
DECISION(InactivityDoneDecision, fsm.aniEventHandler->isDoneInActivity);

}  // namespace
