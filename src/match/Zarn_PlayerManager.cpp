/*
 * Seats the players as their objects finish loading, then tracks who is present, who is the host
 * and whether this client itself is suspended. Presence rests on two flags of the player: being
 * activated, and still needing a snapshot. When a host drops out, the role is passed on first, and
 * only then does the client that now holds it file the open choices through the current phase.
 * Orders and placements go to the server online and straight into the game data otherwise.
 */
#include "match/Zarn_PlayerManager.h"

#include <algorithm>

#include "arena/Zarn_ArenaSetter.h"
#include "arena/camera/CameraMovement.h"
#include "engine/content/Description.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/MatchMode.h"
#include "frontend/popups/ShellPopups.h"
#include "match/GameController.h"
#include "match/MatchSteps.h"
#include "match/Playfield.h"
#include "network/PacketTransmission.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "presentation/hud/Zarn_PlayerPanel.h"
#include "presentation/hud/Zarn_PlayerUI.h"

namespace {

using Define::Phase;
using StartTileTable = std::array<std::array<int, 3>, Zarn_PlayerManager::kSeats>;

// One row per player, by player number minus one, holding that player's three start tile indexes.
constexpr StartTileTable kStartTilesAfterFirstCollapse{{{12, 13, 14}, {46, 37, 28}, {68, 67, 66}, {34, 43, 52}}};
constexpr StartTileTable kStartTilesAfterSecondCollapse{{{21, 22, 23}, {47, 38, 29}, {59, 58, 57}, {33, 42, 51}}};

// The first panel is kept for the local player.
Ref<Zarn_PlayerPanel> FreeOpponentPanel() {
    // A panel counts as free while it has no ownerPlayer. The search starts at the second entry,
    // so the list must not be empty.
    const auto& panels = Zarn_GMUI::S->playerPanels;
    const auto free =
        std::find_if(panels.begin() + 1, panels.end(), [](const auto& panel) { return !panel->ownerPlayer; });
    return free == panels.end() ? nullptr : *free;
}

}  // namespace

REGISTER_TYPE(Zarn_PlayerManager, Component);

void Zarn_PlayerManager::OnWake() {
    S = this;
}

void Zarn_PlayerManager::OnStart() {
    if (Zarn_PlayerUI::S) Zarn_PlayerUI::S->Init();
}

void Zarn_PlayerManager::SetupPlayersInfo(const std::array<Seat, kSeats>& seats) {
    int playerNumber = 0;
    // Numbers follow the order of the seats, from 1. Humans are counted here at once, while
    // curPlayerList fills only as the objects load, so the two can differ for a while.
    for (const Seat& seat : seats) {
        CreatePlayer(seat.playerType, ++playerNumber, seat.robotType, seat.skinType, seat.nickName);
        if (seat.playerType != PlayerType::AI) ++activatedPlayersCnt;
    }
}

void Zarn_PlayerManager::CreatePlayer(PlayerType newPlayerType, int playerNumber, RobotType robotType,
                                      SkinType skinType, const std::string& nickName) {
    // The callback runs after this call has returned, so it captures its own copy of the seat, the
    // name included, instead of the caller's reference.
    const Seat seat{newPlayerType, robotType, skinType, nickName};
    const Loading<SceneObject> loading = Managers::Resource().InstantiateAsync("Game/Contents/Player");
    loading.Then(this, [this, playerNumber, seat](Ref<SceneObject> player) {
        SeatPlayer(player->Get<Zarn_PlayerInfo>(), playerNumber, seat);
    });
}

void Zarn_PlayerManager::SeatPlayer(Ref<Zarn_PlayerInfo> player, int playerNumber, const Seat& seat) {
    curPlayerList.push_back(player);
    player->playerNumber = playerNumber;
    if (playerNumber == myPlayerNumber) {
        I = player;
        Zarn_PlayerUI::S->owner = player;
    }
    player->SetRobotType(seat.robotType);
    player->nickName = seat.nickName;
    player->skinType = seat.skinType;
    player->playerPanel = player == I ? Zarn_GMUI::S->playerPanels.front() : FreeOpponentPanel();
    player->playerPanel->Init(player);
    player->SetPlayerType(seat.playerType);
    GameController::instance->gameData.playerDict[playerNumber] = player;
}

Ref<Zarn_PlayerInfo> Zarn_PlayerManager::GetPlayerByPlayerNumber(int playerNumber) const {
    // The list is in loading order, so a number can't serve as an index and has to be searched
    // for.
    const auto player = std::ranges::find(curPlayerList, playerNumber, &Zarn_PlayerInfo::playerNumber);
    return player == curPlayerList.end() ? nullptr : *player;
}

std::vector<Ref<Zarn_PlayerInfo>> Zarn_PlayerManager::GetActivatedPlayers() const {
    std::vector<Ref<Zarn_PlayerInfo>> players = curPlayerList;
    // Asks only for presence, so a player who is back but still waits for a snapshot is included
    // here, though GetCurrentNumberOfActive leaves that player out.
    std::erase_if(players, [](const Ref<Zarn_PlayerInfo>& player) { return !player->isMobileActivated; });
    return players;
}

int Zarn_PlayerManager::GetCurrentNumberOfActive() const {
    return static_cast<int>(std::ranges::count_if(curPlayerList, &Zarn_PlayerInfo::IsInStep));
}

void Zarn_PlayerManager::ReceiveFocusMSG(int playerNumber, bool isActivated) {
    const Ref<Zarn_PlayerInfo> player = GetPlayerByPlayerNumber(playerNumber);
    // A repeated message must stop here, or it would move activatedPlayersCnt a second time.
    if (player->isMobileActivated == isActivated) return;
    player->isMobileActivated = isActivated;
    activatedPlayersCnt += isActivated ? 1 : -1;
    if (!isActivated) {
        // Coming back does not clear this flag, so a returning player is activated but not yet in
        // step. The key is returned so that an absent player doesn't go on holding it.
        player->isNeedSynchronization = true;
        ReturnPlayerKey(playerNumber);
    }
}

void Zarn_PlayerManager::ReturnToPlayer(int playerNumber) {
    const Ref<Zarn_PlayerInfo> player = GetPlayerByPlayerNumber(playerNumber);
    player->isMobileActivated = true;
    player->isNeedSynchronization = true;
    player->SetPlayerType(PlayerType::PLAYER);
}

void Zarn_PlayerManager::PlayerExit(int playerNumber, bool isSocketError) {
    const Ref<Zarn_PlayerInfo> player = GetPlayerByPlayerNumber(playerNumber);
    // Has to come before the player's own PlayerExit, which turns the type into AI: IsHost would
    // then be false and the role would go to nobody.
    PassHostRoleOn(player);
    ReturnPlayerKey(playerNumber);
    player->isMobileActivated = false;
    player->PlayerExit(isSocketError);
    // Comes last, so that the phase already sees the leaver as a computer player, and this client
    // already knows whether it has inherited the role.
    StandInIfHost();
}

void Zarn_PlayerManager::ChangeHostPlayerUnActive(int playerNumber) {
    PassHostRoleOn(GetPlayerByPlayerNumber(playerNumber));
    StandInIfHost();
}

void Zarn_PlayerManager::PassHostRoleOn(Ref<Zarn_PlayerInfo> player) {
    if (!player->IsHost()) return;
    ReturnPlayerKey(player->playerNumber);
    for (int number = 1; number <= kSeats; ++number) {
        const Ref<Zarn_PlayerInfo> heir = GetPlayerByPlayerNumber(number);
        // The old host is still HOSTPLAYER during the search and so can't be chosen as its own
        // heir. If 1 was the host, 2 is a computer and 3 is away, the role goes to 4. With no heir
        // the loop runs out and the types stay as they are.
        if (!heir || heir->playerType != PlayerType::PLAYER || !heir->isMobileActivated) continue;
        player->SetPlayerType(PlayerType::PLAYER);
        heir->ChangeToHostPlayer();
        return;
    }
}

void Zarn_PlayerManager::StandInIfHost() const {
    // A phase that is done has told the server so; whatever it sent now would count for the next round.
    const Ref<PhaseBase> phase = GameController::instance->CurrentPhase();
    if (I && I->IsHost() && phase && !phase->phaseDone) phase->StandInForAbsentPlayers();
}

void Zarn_PlayerManager::SendBehaviorOrderPacket(int playerNumber, const Zarn_RobotBehavior& behaviour) {
    const Phase phase = GameController::PhaseType();
    // An order outside the two selection phases is dropped without notice, online and offline
    // alike.
    if (phase != Phase::SelectBehaviour && phase != Phase::SelectRange) return;
    if (MatchMode::IsOnline())
        PacketTransmission::SendBehaviorOrderPacket(playerNumber, behaviour);
    else
        GameController::instance->gameData.behaviours.Set(playerNumber, behaviour);
}

void Zarn_PlayerManager::SendCharacterPositionPacket(int playerNumber, int x, int y) {
    const Phase phase = GameController::PhaseType();
    // Offline the request is filed in whatever phase it comes. The phase check applies only
    // online, where a placement outside the two phases is dropped.
    if (!MatchMode::IsOnline()) {
        GameController::instance->gameData.placeRobotRequestDatas.push_back({playerNumber, x, y});
    } else if (phase == Phase::PlaceRobot || phase == Phase::Synchronization) {
        PacketTransmission::SendCharacterPositionPacket(playerNumber, x, y);
    }
}

void Zarn_PlayerManager::RuhrgebietChangeStartingTiles(int playerNumber, int phase) {
    const Ref<Zarn_PlayerInfo> player = GetPlayerByPlayerNumber(playerNumber);
    if (!player) return;
    // Any phase other than 1 selects the second table. For player 2, phase 1 gives tiles 46, 37
    // and 28, and phase 2 gives 47, 38 and 29.
    const StartTileTable& table = phase == 1 ? kStartTilesAfterFirstCollapse : kStartTilesAfterSecondCollapse;
    player->startingTiles.clear();
    for (const int index : table.at(playerNumber - 1)) {
        player->startingTiles.push_back(Zarn_ArenaSetter::S->GetTileByIdx(index));
    }
}

void Zarn_PlayerManager::OnApplicationPause(bool paused) {
    if (!paused) {
        // Reads and clears the flag in one step, so Resume runs once, and only after a pause that
        // really suspended the match.
        if (std::exchange(isSuspended_, false)) Resume();
        return;
    }
    // Only a running online match goes on without us, and only for that will a snapshot come.
    isSuspended_ = I && MatchMode::IsOnline() && !GameController::instance->IsMatchEnding();
    if (isSuspended_) Suspend();
}

void Zarn_PlayerManager::Suspend() {
    const Ref<GameController> game = GameController::instance;
    MatchSteps::FreezeTimer();
    if (Zarn_ArenaSetter::S) {
        for (const Ref<Zarn_Tile>& tile : Playfield::Tiles()) tile->DestroyModule();
    }
    if (game->CurrentPhase()) game->CurrentPhase()->OnAppPaused();
    // Puts the local player out of step at once, so IsInStep is false here without waiting for a
    // message about it.
    I->isNeedSynchronization = true;
    PacketTransmission::SendMobileUnActivePacket(myPlayerNumber);
    game->InterruptUntilSnapshot();
}

void Zarn_PlayerManager::Resume() const {
    // Resume announces the return but leaves isNeedSynchronization set, so the player stays out of
    // step behind the wait popup.
    PacketTransmission::SendMobileActivePacket(myPlayerNumber);
    if (const Ref<CameraMovement> rig = I->playerCamRoot) {
        rig->CamInit();
        rig->SaveLastInfo();
    }
    Zarn_GMUI::S->guidePanel->ShowGuideTextMSG(GuideMSGType::SynchronizationWait, false);
    Managers::UI().ShowPopupUIAsync<ReconnectWaitBlock_Popup>();
}
