// The view from straight above in which the local player chooses a tile.
#pragma once

#include "foundation/Common.h"

// How far the view is turned, so that each player sits at the near edge.
float SeatYaw(int playerNumber);

namespace TopView {

// Leaves the rig marked as moving, which keeps the player's hands off it until Descend has ended.
Routine Rise();
// Back to the view that the rig last saved.
Routine Descend();
// Coins and repair kits stand on edge, so from above they are laid flat.
void LayPickUpsFlat(bool flat);

}  // namespace TopView
