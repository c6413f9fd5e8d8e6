// The maps' sudden-death hazards. Each routine ends when the hazard has struck; the robots may still be reeling.
#pragma once

#include "arena/Zarn_Tile.h"

namespace Hazards {

constexpr int kBallistaLanes = 13;

// Ruhrgebiet's floor gives way twice.
enum class Collapse { First = 1, Second = 2 };
constexpr int RoundOf(Collapse collapse) {
    return collapse == Collapse::First ? 10 : 13;
}

// The alarm and the banner that open sudden death.
Routine Announce();

// TwinCity. The value picks the pit, and the victim among its neighbours.
Routine WakePitMonster(int value);
bool IsAnyMonsterActive(const TileList& monsterTile);
// Sends every monster back to sleep at once.
void CallOffPitMonsters();

// Rome. Lanes 0 to 6 are the rows 1 to 7, and lanes 7 to 12 the columns 1 to 6.
Routine FireBallista(int lane);

// Ruhrgebiet.
const TileList& TilesOf(Collapse collapse);
Routine CollapseFloor(Collapse collapse);
void MoveStartTilesInward(Collapse collapse);

// Tokyo.
Routine FireSatellite(Ref<Zarn_Tile> target);

// Waits for the robots to come to rest, and clears what the hazard left on tiles and robots.
Routine Settle();

}  // namespace Hazards
