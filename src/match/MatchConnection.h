// Switches the connection between the lobby's unordered messages and a match's numbered ones.
#pragma once

namespace MatchConnection {

void Begin();
// At game over, and on every way of leaving a match.
void End();

}  // namespace MatchConnection
