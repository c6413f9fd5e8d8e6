/*
 * Fills in an order; every setter ends in the SetBehaivor that takes a direction but no tile,
 * which sets the time to Doing and leaves selectTile and OrderNumber as they were.
 */
#include "robots/Zarn_RobotBehavior.h"

Zarn_RobotBehavior::Zarn_RobotBehavior(int points, const Vector3& direction, BehaviourType type, int player,
                                       Ref<Zarn_Tile> tile) {
    SetBehaivor(points, direction, type, player, tile);
}

Zarn_RobotBehavior Zarn_RobotBehavior::Copy() const {
    Zarn_RobotBehavior copy = *this;
    copy.OrderNumber = 0;
    copy.selectTile = nullptr;
    return copy;
}

void Zarn_RobotBehavior::SetBehaivor(int points, BehaviourType type, int player) {
    SetBehaivor(points, kZero, type, player);
}

void Zarn_RobotBehavior::SetBehaivor(int points, const Vector3& newDirection, BehaviourType type, int player) {
    behaviourPoints = points;
    direction = newDirection;
    behaviourType = type;
    playerNumber = player;
    activeTime = ActiveTime::Doing;
}

void Zarn_RobotBehavior::SetBehaivor(int points, const Vector3& newDirection, BehaviourType type, int player,
                                     Ref<Zarn_Tile> tile) {
    SetBehaivor(points, newDirection, type, player);
    selectTile = tile;
}

void Zarn_RobotBehavior::SetBehaviour(ActiveTime time, int player) {
    SetBehaivor(0, BehaviourType::None, player);
    // Must come last, since SetBehaivor has just set the time to Doing.
    activeTime = time;
}

// Clears the order but keeps its time, order number and tile.
void Zarn_RobotBehavior::Init() {
    SetBehaviour(activeTime, 0);
}
