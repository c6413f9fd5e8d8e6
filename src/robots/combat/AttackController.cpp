/*
 * Turns the robot a step per call and starts the clip once it faces its order's direction; the
 * state field tells the caller which step comes next.
 */
#include "robots/combat/AttackController.h"

#include "engine/animation/Animator.h"
#include "robots/AnimationEventHandler.h"
#include "robots/fsm/StateMachine.h"

void AttackController::UpdatePrev() {
    fsm_.aniEventHandler->isDoneAttack = false;
    state = State::Rotation;
}

void AttackController::UpdateRotation(float deltaTime) {
    if (!fsm_.TurnToward(fsm_.behavior.value().direction, deltaTime)) return;
    // The clip goes by the enum value's name, so the two must match.
    fsm_.animator->Play(EnumName(attackType_));
    state = State::Attack;
}

void AttackController::PlayMuzzleEffect(const AttackData& attackData) const {
    BaseAttack::PlayMuzzleEffect(*fsm_.owner, attackData);
}
