#include "robots/fsm/IdleState.h"

#include "engine/content/Description.h"
#include "match/SimulationObserver.h"
#include "robots/AnimationEventHandler.h"
#include "robots/Zarn_Robot.h"
#include "robots/fsm/StateMachine.h"

REGISTER_TYPE(SpawnState, StateBase);
REGISTER_TYPE(IdleState, StateBase);

void SpawnState::OnEnterState(StateMachine& fsm) const {
    // The clip begins in the air: with a fade, the robot would first stand on its tile and jump up there.
    fsm.PlayClip("Spawn", 0);
}

void SpawnState::OnExitState(StateMachine& fsm) const {
    fsm.aniEventHandler->isDoneSpawn = false;
}

void IdleState::OnEnterState(StateMachine& fsm) const {
    SimulationObserver::Instance->OffBehaviorFlag(fsm.owner->PlayerNumber());
    fsm.PlayClip("Idle");
    fsm.behavior.reset();
    fsm.destPos.reset();
    fsm.SetMoveDir(kZero);
    fsm.startTile = nullptr;
    fsm.collidedTrap = nullptr;
    fsm.collidedWall = nullptr;
    fsm.isMoving = false;
    fsm.isDetectSomething = false;
}
