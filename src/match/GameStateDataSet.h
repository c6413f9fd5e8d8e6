// Writes the client's end-of-round snapshot.
#pragma once

#include "foundation/Common.h"

class GameStateDataSet : public Component {
public:
    // The tiles on the board's need-sync list, which is then emptied, and all robots and players.
    static void SendTotalTurnOverGameDatas();
};
