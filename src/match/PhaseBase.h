// One step of a match. The controller attaches it to its phase object, enters it, and replaces it once it is done and
// another phase has been asked for.
#pragma once

#include "foundation/Common.h"
#include "foundation/Define.h"

class GameController;
class GameData;
class Zarn_Tile;

class PhaseBase : public Component {
public:
    explicit PhaseBase(Define::Phase phaseType) : type(phaseType) {}

    const Define::Phase type;
    bool phaseDone = false;

    // Starts Action. An override does its own set-up first.
    virtual void OnEnterPhase(GameController& game);
    // Ends the phase's routines and removes it. Also called for a phase that is cut short.
    virtual void OnExitPhase(GameController& game);

    virtual void OnTouchTileBegin(Ref<Zarn_Tile> /*tile*/) {}
    virtual void OnTouchTile(Ref<Zarn_Tile> /*tile*/) {}
    virtual void OnTouchTileEnd(Ref<Zarn_Tile> /*tile*/) {}

    // The phase's last chance to tell the server something before the app goes to the background.
    virtual void OnAppPaused() {}
    // On the host, when it has just taken the role or a player has just gone: files what nobody else will now.
    virtual void StandInForAbsentPlayers() {}

protected:
    virtual Routine Action(GameData& data) = 0;
};
