// The view from straight above in which the local player chooses a tile.
#pragma once

#include "arena/Seats.h"
#include "foundation/Common.h"

namespace TopView {

// Leaves the rig marked as moving, which keeps the player's hands off it until Descend has ended.
Routine Rise();
// Back to the view that the rig last saved.
Routine Descend();
// Coins and repair kits stand on edge, so from above they are laid flat.
void LayPickUpsFlat(bool flat);

}  // namespace TopView
