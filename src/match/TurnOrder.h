// The order in which a round's behaviours are played. Every client must arrive at the same one.
#pragma once

#include <vector>

#include "robots/Zarn_RobotBehavior.h"

// From the order they were filed in: empty orders first, then by rising range. A tie goes to the last behaviour whose
// order number is below that of the one holding the slot, which is not always the lowest number.
std::vector<Zarn_RobotBehavior> InTurnOrder(std::vector<Zarn_RobotBehavior> behaviours);
