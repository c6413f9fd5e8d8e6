// A computer robot's mover. It walks the order tile by tile and looks again before each step: it heads for a robot or a
// coin that it sees, and turns away from edges, walls, pits, traps and lit voltage spaces. Boxed in, it stays.
#pragma once

#include "arena/Zarn_Tile.h"
#include "robots/combat/MoveController.h"

class KillbotMoveController : public MoveController {
public:
    // How far from a tile's centre a wall or a trap on its border is found, on a diagonal too.
    static constexpr float kStepReach = 1.41F;

    using MoveController::MoveController;

    // The tiles of the robots and coins in sight: ahead, then left, then right.
    static TileList SearchNear(const StateMachine& fsm, float eyeHeight = 1);
    // Whether the board allows the step, and it leads neither into a pit nor onto a lit voltage space.
    static bool IsFloorSafe(const Vector3& position, const Vector3& direction);

private:
    void UpdatePrev() override;
    void OnArrival() override;

    // False when there is no way to go.
    bool CalculateMoveDirection();
    Ref<Zarn_Tile> GetTarget() const;
    bool CanMoveNextTile(const Vector3& position, const Vector3& direction) const;
    // The way to try when this one is blocked.
    Vector3 ChangeMoveDirection(const Vector3& direction) const;
    bool CheckWall(const Vector3& position, const Vector3& direction) const;
    static bool CheckVoltage(const Vector3& position, const Vector3& direction);
    // Lays the remaining steps along this direction.
    void SetTargetTiles(const Vector3& direction);
};
