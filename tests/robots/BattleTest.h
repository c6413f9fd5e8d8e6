// An online match with its real board, HUD and phases, in which the test places the robots and gives the orders.
#pragma once

#include <string>
#include <vector>

#include "game/GameTest.h"
#include "match/GameController.h"
#include "match/Zarn_PlayerManager.h"
#include "robots/Board.h"
#include "robots/Zarn_Robot.h"
#include "robots/fsm/StateMachine.h"
#include "robots/modules/Zarn_ModuleCardExcutor.h"
#include "robots/modules/Zarn_ModuleDeck.h"
#include "robots/modules/Zarn_TimeBomb.h"

// What differs between the clients of one match, and must not matter to the rules.
struct Viewpoint {
    int localPlayer = 1;
    SkinType skin = SkinType::Origin;
    bool useCameraEffect = true;
};

class BattleTest : public GameTest {
protected:
    static constexpr int kCardsInPlay = 37;

    void OpenMap(MapType map, const Viewpoint& viewpoint = {});
    // Bare floor, but for these lines of a board's plan across its middle. Short lines are filled up with floor.
    void OpenFloor(const std::vector<std::string>& middleLines = {});

    static GameData& Data() { return GameController::instance->gameData; }
    static Ref<Zarn_PlayerInfo> Seat(int player) { return Zarn_PlayerManager::S->GetPlayerByPlayerNumber(player); }
    static Ref<Zarn_Tile> Tile(int index) { return Board().GetTileByIdx(index); }

    // The robot appears in the next frame, and is ready after Rest.
    static void Spawn(int player, int tile);
    Ref<Zarn_Robot> Place(int player, int tile);
    // From the deck, if it has the card and the robot may take it. A card that can be switched is switched on.
    static bool Give(Ref<Zarn_Robot> robot, Card card);
    static Ref<Zarn_TimeBomb> MakeBomb(int owner, int count, const Vector3& position);
    // Takes away all robots, items and points.
    void ClearBoard();

    // Enters a phase of this type that does nothing.
    void Hold(Define::Phase phase);
    // The waits answer false when the board has not come to rest after a minute.
    [[nodiscard]] bool Rest();
    // One round's selection and simulation.
    [[nodiscard]] bool Play(const std::vector<Zarn_RobotBehavior>& orders);
    [[nodiscard]] bool Resolve();
    [[nodiscard]] bool RunToEnd(Routine routine);

    // What is wrong with the board at rest, if anything.
    static std::string Flaw();
    // Such as "2+SHIELD+vp+ticking": hits, cards, victory points and a carried bomb. "x" stands for no robot.
    static std::string StateOf(int player);

private:
    void Open(const std::string& scene, MapType map, const Viewpoint& viewpoint);
};
