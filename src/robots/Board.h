// The questions about the board that several of the rules ask.
#pragma once

#include <vector>

#include "arena/Zarn_ArenaSetter.h"
#include "engine/physics/Collider.h"

inline Zarn_ArenaSetter& Board() {
    return *Zarn_ArenaSetter::S;
}

// Level and of unit length, or zero.
Vector3 Level(const Vector3& direction);
Vector3 LevelDirection(const Vector3& from, const Vector3& to);
// The centre of the tile, at the height of `position`.
Vector3 CentreOf(Ref<Zarn_Tile> tile, const Vector3& position);
// Forward, back, right or left, whichever is nearest; the earlier wins a tie.
Vector3 NearestAxis(const Vector3& direction);
bool IsAlongAxis(const Vector3& direction);

// The neighbours that exist.
TileList TilesAround(Ref<Zarn_Tile> tile);
// The neighbours, then the tile itself.
TileList BlastArea(Ref<Zarn_Tile> tile);
// One tile for a robot near a centre; two, or on a diagonal four, for one that stands between tiles.
TileList TilesTouchedAt(const Vector3& position);
// In the order of their seats.
std::vector<Ref<Zarn_Robot>> LivingRobotsOn(const TileList& tiles);

float HalfHeight(Ref<SceneObject> object);
