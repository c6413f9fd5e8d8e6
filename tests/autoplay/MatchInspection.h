// Looks into the running match, to judge it and to say what went wrong. Nothing here changes it.
#pragma once

#include <string>

namespace MatchInspection {

// Between turns every robot stands alone on the centre of a tile that can bear it. Throws PlayFailure.
void CheckRobotsStand();
// The map, round and phase, then a line for each player.
std::string Describe();

}  // namespace MatchInspection
