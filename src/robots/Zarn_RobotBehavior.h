// One robot's order for a round: what it does, in which direction, over how many tiles. A plain value.
#pragma once

#include "foundation/Common.h"
#include "wire/GameTypes.h"

class Zarn_Tile;

// When within the round an order or a card acts.
enum class ActiveTime { None, Always, Prev, Doing, End };

struct Zarn_RobotBehavior {
    Zarn_RobotBehavior() = default;
    Zarn_RobotBehavior(int points, const Vector3& direction, BehaviourType type, int player,
                       Ref<Zarn_Tile> tile = nullptr);

    // The same order without its order number and its tile.
    Zarn_RobotBehavior Copy() const;

    // With no direction yet.
    void SetBehaivor(int points, BehaviourType type, int player);
    void SetBehaivor(int points, const Vector3& newDirection, BehaviourType type, int player);
    void SetBehaivor(int points, const Vector3& newDirection, BehaviourType type, int player, Ref<Zarn_Tile> tile);
    void SetBehaviour(ActiveTime time, int player);
    void UsedBehaviourPoints() { behaviourPoints = 0; }
    void UsedBehaviourPoints(int points) { behaviourPoints -= points; }
    void Init();

    // Not always of unit length: the server's echo of a diagonal is (0.7, 0, 0.7).
    Vector3 direction{0};
    // The range in tiles.
    int behaviourPoints = 0;
    BehaviourType behaviourType = BehaviourType::None;
    ActiveTime activeTime = ActiveTime::None;
    int playerNumber = 0;
    // Given by the server, to settle ties in the turn order; 0 for an order made here.
    int OrderNumber = 0;
    Ref<Zarn_Tile> selectTile;
};
