// Small steps that several phases take alike.
#pragma once

#include "foundation/Common.h"
#include "foundation/Define.h"
#include "wire/GameTypes.h"

class GameData;

namespace MatchSteps {

// The HUD's timer counts the server's ticks, so offline it never runs out.
void StartTimer(int ticks);
void StopTimer();
// Stopped, and showing a number that it cannot have counted down to.
void FreezeTimer();
bool IsTimeUp();

// Loads the map's scene into the game scene and starts its music.
Routine LoadArena(Define::MapType map);
// The card that this client proposes for the next module box. It stays in the deck.
Card DrawRoundCard();
// Counts the round, after switching the local robot's cards off.
void BeginRound();

// An order to do nothing this round.
void FileEmptyOrder(int playerNumber);
// Lets every computer player choose that has no order yet.
void DoAllKillbotsDetection();
bool IsInputBehaviourAllPlayer();

// In training the client decides: the first player with enough points wins, and game over is asked for.
bool EndTrainingMatchIfWon(GameData& data);
// Empties the round's orders, and goes on to the resolution: at once in training, online when the server says so.
void ReportRoundPlayed(GameData& data);

}  // namespace MatchSteps
