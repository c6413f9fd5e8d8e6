// Brings the players' robots onto the board.
#pragma once

#include "engine/content/Content.h"
#include "foundation/Common.h"
#include "foundation/Define.h"

class Zarn_PlayerInfo;
class Zarn_Tile;

namespace RobotSpawning {

// When the load is done the player has the robot, even if the phase that asked for it has ended by then. Without a tile
// the robot waits off the board for a snapshot record.
Loading<SceneObject> Spawn(Ref<Zarn_PlayerInfo> player, Ref<Zarn_Tile> tile);

// Each map favours one robot type with a card in round 1. It is made outside the deck and never goes into it.
void GiveStarterCards(Define::MapType map);

}  // namespace RobotSpawning
