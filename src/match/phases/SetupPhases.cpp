/*
 * Brings a match from the lobby's settings to a board with players on it. In training
 * StartMatching fills the seats and moves on by itself; otherwise it sends a request and shows the
 * matching screen. ArenaSetup waits for a local player before it loads the map, and PlayerSetup
 * waits for the full player list before it gives out cameras and start tiles. Zarn_PlayerManager
 * is the state they share, and the match mode decides which phase or report follows.
 */
#include "match/phases/SetupPhases.h"

#include <algorithm>
#include <array>
#include <string>

#include "arena/Zarn_ArenaSetter.h"
#include "arena/camera/CameraMovement.h"
#include "arena/camera/Zarn_ScreenRaycaster.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Panel.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/LocalSettings.h"
#include "foundation/options/MatchMode.h"
#include "foundation/util/Zarn_Utils.h"
#include "frontend/lobby/MatchingScreen_Popup.h"
#include "match/GameController.h"
#include "match/MatchConnection.h"
#include "match/MatchSteps.h"
#include "match/Playfield.h"
#include "match/TopView.h"
#include "match/Zarn_PlayerManager.h"
#include "match/phases/ItemSetup.h"
#include "match/tutorial/TutorialPhases.h"
#include "network/PacketTransmission.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "robots/modules/Zarn_ModuleDeck.h"

namespace {

constexpr float kArenaSettleSeconds = 1.5F;

// The stored choice is a place in the robot's list of skins, which the player data has looked up when it loaded.
SkinType ChosenSkin(RobotType robotType) {
    return Zarn_PlayerData::instance->EquippedSkinType(robotType);
}

using Seats = std::array<Zarn_PlayerManager::Seat, Zarn_PlayerManager::kSeats>;

// Two computer players of one robot type would otherwise often share a name, and could not be told apart in the feed
// or on the cards. Each list holds more names than there are computer players.
std::string UnusedKillbotName(RobotType robotType, const Seats& seats) {
    const auto isTaken = [&seats](const std::string& name) {
        // The human's nickname in seat 0 is compared too, so a computer player cannot take it.
        return std::ranges::any_of(seats, [&name](const auto& seat) { return seat.nickName == name; });
    };
    std::string name = Zarn_Utils::GetRandomKillbotName(robotType);
    while (isTaken(name)) name = Zarn_Utils::GetRandomKillbotName(robotType);
    return name;
}

void SeatTrainingPlayers() {
    const RobotType robotType = LocalSettings::SelectedRobot();
    Seats seats;
    // The human has seat 0 but plays as number 1, so a seat index is not a player number.
    seats[0] = {PlayerType::HOSTPLAYER, robotType, ChosenSkin(robotType), Zarn_PlayerData::instance->nickName};
    for (std::size_t seat = 1; seat < seats.size(); ++seat) {
        seats[seat].playerType = PlayerType::AI;
        seats[seat].robotType = static_cast<RobotType>(Random::Rules().Range(0, static_cast<int>(RobotType::Max)));
    }
    // Types and skins are drawn from the same Rules generator in separate passes. Joining the
    // loops would change which draw goes to which seat.
    for (std::size_t seat = 1; seat < seats.size(); ++seat) {
        // The last skin is seasonal.
        seats[seat].skinType = static_cast<SkinType>(Random::Rules().Range(0, static_cast<int>(SkinType::Christmas)));
    }
    // Names come last because the robot type decides the list they are drawn from. They are stored
    // one by one, so the second computer player already avoids the name of the first.
    for (std::size_t seat = 1; seat < seats.size(); ++seat) {
        seats[seat].nickName = UnusedKillbotName(seats[seat].robotType, seats);
    }
    Zarn_PlayerManager::S->myPlayerNumber = 1;
    Zarn_PlayerManager::S->SetupPlayersInfo(seats);
}

void AskForRandomMatch() {
    const RobotType robotType = LocalSettings::SelectedRobot();
    PacketTransmission::SendMatchingRequestPacket(static_cast<int>(robotType), static_cast<int>(ChosenSkin(robotType)));
}

void AskForRoomsMatch() {
    // The room and slot have to be read before they are reset below. The reset uses the room up:
    // with kNoRoom stored, StartMatching asks for a random match the next time.
    PacketTransmission::SendReadyToWaitingRoom(LocalSettings::CustomRoomID(), LocalSettings::CustomRoomMySlotNumber());
    Zarn_PlayerManager::S->myPlayerNumber = 1;
    Settings::SetInt(SettingKey::kCustomRoomID, LocalSettings::kNoRoom);
    Settings::SetInt(SettingKey::kCustomRoomMySlotNumber, LocalSettings::kNoRoom);
}

void WireCamera(Zarn_PlayerInfo& player) {
    // Inactive objects are searched as well, so a camera that is switched off is still found.
    player.playerCam = player.sceneObject->GetInChildren<Camera>(Inactive::Include);
    player.playerCamRoot = player.sceneObject->GetInChildren<CameraMovement>(Inactive::Include);
    player.raycaster = player.sceneObject->Get<Zarn_ScreenRaycaster>();
    player.raycaster->cam = player.playerCam;
    player.playerCamRoot->rotor->SetLocalRotation(Euler(0, SeatYaw(player.playerNumber), 0));

    // Only the local player's camera object, rig and raycaster run. The camera component below is
    // enabled for everyone, and for the others it is the inactive object that keeps the view off.
    player.playerCam->sceneObject->SetActive(player.IsLocal());
    player.playerCamRoot->SetEnabled(player.IsLocal());
    player.raycaster->SetEnabled(player.IsLocal());
    player.playerCam->SetEnabled(true);
}

void AssignStartTiles(Zarn_PlayerInfo& player) {
    const Ref<Zarn_ArenaSetter> board = Zarn_ArenaSetter::S;
    // The tiles are appended, so calling this twice for one player would list each start tile
    // twice.
    for (const int index : board->playerStartTileIdxData->GetTileIdxData(player.playerNumber)) {
        player.startingTiles.push_back(board->GetTileByIdx(index));
    }
}

}  // namespace

void StartMatching::OnEnterPhase(GameController& game) {
    if (MatchMode::IsTraining()) {
        SeatTrainingPlayers();
        // The map has to be stored before the change of phase, since ArenaSetup reads it for both
        // the module deck and the arena.
        game.gameData.mapType = LocalSettings::SelectedMap();
        game.ChangePhase<ArenaSetup>();
    } else if (LocalSettings::CustomRoomID() == LocalSettings::kNoRoom) {
        AskForRandomMatch();
    } else {
        AskForRoomsMatch();
    }
    PhaseBase::OnEnterPhase(game);
}

Routine StartMatching::Action(GameData& /*data*/) {
    // The back key would take the cancel button away with the screen.
    const Loading<MatchingScreen_Popup> screen = Managers::UI().ShowPopupUIAsync<MatchingScreen_Popup>({}, true, true);
    co_await screen;
    // The popup loads over several frames, so the reference is taken only after the wait.
    matchingScreen = screen.Get();
    phaseDone = true;
}

Routine ArenaSetup::Action(GameData& data) {
    Zarn_ModuleDeck::S->SetModuleDeckSettingData(data.mapType);
    // Outside training the players may arrive after this phase has begun, so loading holds until
    // one of them is the local player.
    co_await WaitUntil([] { return static_cast<bool>(Playfield::LocalPlayer()); });
    co_await MatchSteps::LoadArena(data.mapType);
    co_await WaitSeconds(kArenaSettleSeconds);
    // The field is set up on the loaded arena, so this cannot move ahead of LoadArena.
    co_await Zarn_ArenaSetter::S->SetupField();
    phaseDone = true;
    GameController::instance->ChangePhase<PlayerSetup>();
}

void PlayerSetup::OnEnterPhase(GameController& game) {
    Zarn_GMUI::S->sceneObject->Get<Panel>()->SetAlpha(1);
    // Cheats are switched by the mode on each entry, so a training match does not leave them on
    // for the next one.
    Zarn_GMUI::S->SetIsCheatModeOn(MatchMode::IsTraining());
    PhaseBase::OnEnterPhase(game);
}

Routine PlayerSetup::Action(GameData& data) {
    // The loop below runs once, so a player who joined the list later would get neither camera nor
    // start tiles. With maxPlayer at 4, a list of 3 keeps waiting.
    co_await WaitUntil([&] { return std::ssize(Zarn_PlayerManager::S->curPlayerList) >= data.maxPlayer; });
    for (const Ref<Zarn_PlayerInfo>& player : Zarn_PlayerManager::S->curPlayerList) {
        WireCamera(*player);
        AssignStartTiles(*player);
    }
    Playfield::LocalRig()->Init();
    // This also closes the matching screen that StartMatching opened.
    Managers::UI().CloseAllPopupUI();

    // The card is drawn in every mode, but only the online branch passes it on.
    const Card card = MatchSteps::DrawRoundCard();
    if (MatchMode::IsTraining()) {
        // No tiles are ever named in training, so no items appear.
        GameController::instance->ChangePhase<ItemSetup>();
    } else if (MatchMode::IsOnline()) {
        MatchConnection::ReportFieldReady(card);
    } else {
        GameController::instance->ChangePhase<TutorialItemSetup>();
    }
    phaseDone = true;
}
