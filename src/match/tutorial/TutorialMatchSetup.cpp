/*
 * OnEnterPhase fixes the map, the player count and the local player's number, then Action loads
 * the arena behind the robot choice. Once robotSelectDone is set, it creates the players, builds
 * the field and hands over to PlayerSetup.
 */
#include "match/tutorial/TutorialMatchSetup.h"

#include "arena/Zarn_ArenaSetter.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "foundation/util/Zarn_Utils.h"
#include "frontend/tutorial/TutorialCharacterPopups.h"
#include "match/GameController.h"
#include "match/MatchSteps.h"
#include "match/Zarn_PlayerManager.h"
#include "match/phases/SetupPhases.h"
#include "match/tutorial/TutorialScript.h"
#include "robots/modules/Zarn_ModuleDeck.h"

void TutorialMatchSetup::OnEnterPhase(GameController& game) {
    game.gameData.maxPlayer = TutorialScript::kPlayerCount;
    game.gameData.mapType = Define::MapType::Rome;
    Zarn_PlayerManager::S->myPlayerNumber = TutorialScript::kPlayer;
    // Takes mapType, so the map has to be set above first.
    Zarn_ModuleDeck::S->SetModuleDeckSettingData(game.gameData.mapType);
    PhaseBase::OnEnterPhase(game);
}

Routine TutorialMatchSetup::Action(GameData& data) {
    // The choice hides the arena, which has no camera yet.
    Managers::UI().ShowPopupUIAsync<TutorialCharacterSelect_Popup>({}, /*isAddTop=*/true, /*ignoreBackBtn=*/true);
    co_await MatchSteps::LoadArena(data.mapType);
    co_await WaitUntil([this] { return robotSelectDone; });

    CreatePlayers();
    // Waits for three entries: the local player and the two seated below. If kPlayerCount and
    // CreatePlayers disagree, this never ends.
    co_await WaitUntil([&] { return std::ssize(data.playerDict) == data.maxPlayer; });
    co_await Zarn_ArenaSetter::S->SetupField();
    phaseDone = true;
    GameController::instance->ChangePhase<PlayerSetup>();
}

void TutorialMatchSetup::CreatePlayers() const {
    const Ref<Zarn_PlayerManager> players = Zarn_PlayerManager::S;
    players->CreatePlayer(PlayerType::HOSTPLAYER, TutorialScript::kPlayer, SelectedRobot, SkinType::Origin,
                          Zarn_PlayerData::instance->nickName);
    // Seat 3 stays empty, so player numbers do not run from 1 to maxPlayer.
    for (const auto& [seat, robot] : {std::pair{2, RobotType::Rirorar}, {4, RobotType::Divezo}}) {
        players->CreatePlayer(PlayerType::AI, seat, robot, SkinType::Origin, Zarn_Utils::GetRandomKillbotName(robot));
    }
}
