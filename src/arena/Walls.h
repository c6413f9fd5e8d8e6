// Walls stand on the edges between tiles, on the layer and with the tag "Wall".
#pragma once

#include <vector>

#include "foundation/Common.h"

// Stops the robots that move in one of its directions. These are world directions: they do not turn with the object.
class WallBlockPoint : public Component {
public:
    enum class BlockDirection {
        Left,
        Right,
        Forward,
        Backward,
        ForwardLeft,
        ForwardRight,
        BackwardLeft,
        BackwardRight,
    };

    static void Describe(Description<WallBlockPoint>& type);

    std::vector<BlockDirection> blockDirections;
    std::vector<Vector3> directions;

    bool IsBlock(const Vector3& movingDir) const;

private:
    void OnStart() override;
};

// A wall on Tokyo that sinks into the floor and rises again.
class TokyoHologramWall : public Component {
public:
    // Changes only when a move has ended.
    bool isShowing = true;

    // Does nothing while the wall is moving.
    void Move(bool moveDown);
    Routine CorMove(bool moveDown);
    bool IsMoving() const { return move_.IsPending(); }

private:
    RoutineHandle move_;
};
