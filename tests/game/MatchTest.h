// A match in the real game scene, with no window. Steps that wait throw when the match stalls, which fails the test.
#pragma once

#include <vector>

#include "arena/Zarn_ArenaSetter.h"
#include "game/GameTest.h"
#include "match/GameController.h"
#include "match/Zarn_PlayerManager.h"
#include "robots/Zarn_Robot.h"

class MatchTest : public GameTest {
protected:
    // Signs in, and enters the game scene as the lobby would. Returns when the matching phase has begun.
    void EnterGameScene();
    // Returns in round 1, with the start tiles of player 1, the local one, on offer. The others are computer players.
    void StartTraining(Define::MapType map, RobotType robot = RobotType::Zarn);
    // Picks a start tile if the local player needs one, and returns when the behaviour is asked for.
    void PlaceRobots();
    // In place of everybody's choice: plays these orders, and returns when the resolution or game over has begun.
    // Hazards and armageddon strikes aim by the random values.
    void PlayOrders(const std::vector<Zarn_RobotBehavior>& orders,
                    const std::vector<int>& randomValues = {40, 40, 40, 40});
    // The same, but returns as soon as the simulation has begun.
    void BeginOrders(const std::vector<Zarn_RobotBehavior>& orders, const std::vector<int>& randomValues);
    void RunUntil(Define::Phase phase);
    void RunUntil(std::string_view what, const std::function<bool()>& condition);

    // Moves the player's robot there at once.
    static void Stand(int playerNumber, int tileIndex, const Vector3& facing = kForward);
    // Takes the card from the deck.
    static void Equip(int playerNumber, Card card);

    static GameData& Data() { return GameController::instance->gameData; }
    static Define::Phase CurrentPhase() { return GameController::PhaseType(); }
    static Ref<Zarn_PlayerInfo> Seat(int playerNumber) {
        return Zarn_PlayerManager::S->GetPlayerByPlayerNumber(playerNumber);
    }
    // Empty while the player has none.
    static Ref<Zarn_Robot> Robot(int playerNumber) { return Seat(playerNumber)->GetRobot(); }
    static Ref<Zarn_Tile> Tile(int index) { return Zarn_ArenaSetter::S->GetTileByIdx(index); }
};
