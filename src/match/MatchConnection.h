// Switches the connection between the lobby's unordered messages and a match's numbered ones.
#pragma once

#include "wire/GameTypes.h"

namespace MatchConnection {

void Begin();
// At game over, and on every way of leaving a match.
void End();
// Asks for the next round, with the card proposed for it. Not while a snapshot is due: the server would take this for
// the answer to that one, and go on without us.
void ReportFieldReady(Card card);

}  // namespace MatchConnection
