// What the phases do to all tiles or all robots at once, and the kinds of rest that they wait for.
#pragma once

#include <vector>

#include "arena/Zarn_Tile.h"

class CameraMovement;
class Zarn_PlayerInfo;

namespace Playfield {

Ref<Zarn_PlayerInfo> LocalPlayer();
Ref<CameraMovement> LocalRig();
// In board order.
TileList Tiles();
// The robots on the board, in the order they were put there.
std::vector<Ref<Zarn_Robot>> Robots();
TileList WithNeighbours(Ref<Zarn_Tile> centre);

// Blinks green: the player may choose it.
void Offer(Ref<Zarn_Tile> tile);
// Blinks red: about to be struck.
void Threaten(const TileList& tiles, float period);
void StopBlinking(const TileList& tiles);
void StopBlinking();

void IndicateControl(bool awaitingOrders);
void ResetPushRoles();
// From here on nobody is credited with a robot's destruction until it is hit again.
void ForgetAttackers();

Routine WaitUntilNobodyActs();
Routine WaitUntilAllIdle();
// Nobody acts, and then all are idle.
Routine WaitUntilRobotsRest();
Routine WaitUntilNoTileBlinks();
Routine WaitUntilCameraRests();

}  // namespace Playfield
