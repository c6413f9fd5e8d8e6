/*
 * Answers questions of geometry and occupancy for the rules: level directions and axes, the tiles
 * around or under a point, and the living robots on a set of tiles. The functions keep no state;
 * they read the arena through Board() and the colliders through Physics.
 */
#include "robots/Board.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "foundation/util/Zarn_Utils.h"
#include "robots/Zarn_Robot.h"
#include "robots/fsm/StateMachine.h"

Vector3 Level(const Vector3& direction) {
    return Normalized(WithY(direction, 0));
}

Vector3 LevelDirection(const Vector3& from, const Vector3& to) {
    return Level(to - from);
}

Vector3 CentreOf(Ref<Zarn_Tile> tile, const Vector3& position) {
    return WithY(tile->Position(), position.y);
}

Vector3 NearestAxis(const Vector3& direction) {
    // Rounding must not decide between two axes that are equally near.
    constexpr float kTie = 0.01F;
    Vector3 nearest = kForward;
    for (const Vector3& axis : {kBack, kRight, kLeft}) {
        // Halfway between forward and right both angles are equal, so right is not nearer by kTie
        // and forward stays.
        if (Angle(direction, axis) < Angle(direction, nearest) - kTie) nearest = axis;
    }
    return nearest;
}

bool IsAlongAxis(const Vector3& direction) {
    return Angle(direction, NearestAxis(direction)) < Zarn_Utils::offset;
}

TileList TilesAround(Ref<Zarn_Tile> tile) {
    TileList tiles(tile->adjecentTiles.begin(), tile->adjecentTiles.end());
    // A missing neighbour is a null entry; without this, callers would have to test each tile.
    std::erase(tiles, nullptr);
    return tiles;
}

TileList BlastArea(Ref<Zarn_Tile> tile) {
    TileList tiles = TilesAround(tile);
    tiles.push_back(tile);
    return tiles;
}

TileList TilesTouchedAt(const Vector3& position) {
    constexpr float kFootprint = 0.5F;
    TileList tiles;
    for (const Ref<Collider>& collider : Physics::OverlapBox(position, Vector3(kFootprint), LayerMask::Of({"Tile"}))) {
        if (const auto tile = collider->sceneObject->Get<Zarn_Tile>()) tiles.push_back(tile);
    }
    return tiles;
}

std::vector<Ref<Zarn_Robot>> LivingRobotsOn(const TileList& tiles) {
    // A copy, so the erasing below leaves the arena's own list alone and keeps its order.
    std::vector<Ref<Zarn_Robot>> robots = Board().robotsInArena;
    std::erase_if(robots, [&](Ref<Zarn_Robot> robot) {
        return robot->fsm->isDead || std::ranges::find(tiles, robot->Tile()) == tiles.end();
    });
    return robots;
}

float HalfHeight(Ref<SceneObject> object) {
    const Shape& shape = object->Get<Collider>()->WorldShape();
    return shape.isBox ? shape.halfSize.y : shape.radius;
}
