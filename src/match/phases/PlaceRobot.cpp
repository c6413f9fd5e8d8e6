#include "match/phases/PlaceRobot.h"

#include <algorithm>

#include "arena/Zarn_ArenaSetter.h"
#include "arena/camera/CameraMovement.h"
#include "engine/graphics/ParticleSystem.h"
#include "foundation/options/MatchMode.h"
#include "match/GameController.h"
#include "match/MatchSteps.h"
#include "match/Playfield.h"
#include "match/RobotSpawning.h"
#include "match/SimulationObserver.h"
#include "match/Zarn_PlayerManager.h"
#include "match/phases/SelectBehaviour.h"
#include "network/PacketTransmission.h"
#include "presentation/hud/Zarn_GMUI.h"

using Playfield::LocalPlayer;

namespace {

constexpr float kOpeningSeconds = 1.5F;

bool HasRobotOrRequest(const Zarn_PlayerInfo& player) {
    const auto& requests = GameController::instance->gameData.placeRobotRequestDatas;
    // Players who kept their robot from an earlier round count as settled, so only the others are
    // waited for.
    return player.playerRobot || std::ranges::count(requests, player.playerNumber, &RobotPlaceData::playerNumber) > 0;
}

bool AreAllRequestsIn() {
    return std::ranges::all_of(Zarn_PlayerManager::S->curPlayerList,
                               [](const Ref<Zarn_PlayerInfo>& player) { return HasRobotOrRequest(*player); });
}

}  // namespace

void PlaceRobot::OnEnterPhase(GameController& game) {
    Zarn_GMUI::S->_3dObjectInteractable = true;
    PhaseBase::OnEnterPhase(game);
}

void PlaceRobot::OnExitPhase(GameController& game) {
    Zarn_GMUI::S->_3dObjectInteractable = false;
    Playfield::StopBlinking(LocalPlayer()->startingTiles);
    WithdrawGuide();
    PhaseBase::OnExitPhase(game);
}

void PlaceRobot::OnTouchTileEnd(Ref<Zarn_Tile> tile) {
    const Ref<Zarn_PlayerInfo> local = LocalPlayer();
    // Accepts only a blinking tile of the local player's own set, and only while that player has
    // no robot. Stopping the blinking afterwards closes the choice to further taps.
    if (!tile->blinkOn || local->playerRobot || std::ranges::count(local->startingTiles, tile) == 0) return;
    FilePlacement(local->playerNumber, tile);
    Playfield::StopBlinking(local->startingTiles);
}

void PlaceRobot::OnAppPaused() {
    for (const Ref<Zarn_Tile>& tile : LocalPlayer()->startingTiles) {
        if (!tile->responseParticle) continue;
        tile->responseParticle->Stop();
        tile->responseParticle->sceneObject->SetActive(false);
    }
}

void PlaceRobot::StandInForAbsentPlayers() {
    // The manager can call this during the opening pause, before there is anything to choose.
    // Nothing is lost by returning, as WaitPlaceRobot calls it again once the choice is open.
    if (!isChoiceOpen_) return;
    for (const Ref<Zarn_PlayerInfo>& player : Zarn_PlayerManager::S->curPlayerList) {
        // A player who is back but not yet in step gets the benefit of the clock.
        const bool isAbsent = MatchSteps::IsTimeUp() ? !player->IsInStep() : !player->isMobileActivated;
        if ((player->IsComputer() || isAbsent) && NeedsPlacement(*player)) AutoRobotSetup(player->playerNumber);
    }
}

bool PlaceRobot::IsFullStartingTiles() {
    return std::ranges::all_of(LocalPlayer()->startingTiles,
                               [](const Ref<Zarn_Tile>& tile) { return static_cast<bool>(tile->GetRobotInTile()); });
}

bool PlaceRobot::IsAllUserHasRobot() {
    return std::ranges::all_of(Zarn_PlayerManager::S->curPlayerList, [](const Ref<Zarn_PlayerInfo>& player) {
        return static_cast<bool>(player->playerRobot);
    });
}

void PlaceRobot::AutoRobotSetup(int playerNumber) {
    const Ref<Zarn_PlayerInfo> player = Zarn_PlayerManager::S->GetPlayerByPlayerNumber(playerNumber);
    // The random draw is made on one client and sent as a request, so the others carry out the
    // same tile instead of drawing their own.
    FilePlacement(playerNumber, Zarn_ArenaSetter::S->GetRandomTileToPlace(player->startingTiles));
}

Routine PlaceRobot::Action(GameData& data) {
    // Rounds 1, 3, 5 and so on.
    if (data.mapType == Define::MapType::Tokyo && data.round % 2 == 1) Zarn_ArenaSetter::S->DisappearWalls();
    co_await WaitSeconds(kOpeningSeconds);

    MatchSteps::StartTimer(data.placeRobotTime);
    ShowGuide();
    co_await WaitPlaceRobot(data);
    // WaitPlaceRobot has returned by now, so each player has a robot to receive the cards.
    if (data.round == 1) RobotSpawning::GiveStarterCards(data.mapType);
    MatchSteps::StopTimer();

    if (MatchMode::IsTraining())
        GameController::instance->ChangePhase<SelectBehaviour>();
    else
        PacketTransmission::SendCharacterPositionCompletionPacket();
    phaseDone = true;
}

Routine PlaceRobot::WaitPlaceRobot(GameData& data) {
    const Ref<Zarn_PlayerInfo> local = LocalPlayer();
    // Must be set before the host stands in below, which otherwise returns at once.
    isChoiceOpen_ = true;
    if (!local->playerRobot) OfferStartTiles();
    if (local->IsHost()) StandInForAbsentPlayers();
    // Started without being awaited, so the requests are collected while the clock below runs.
    StartRoutine(FlushPlaceRobotRequest(data));
    co_await WaitUntil([] { return IsAllUserHasRobot() || MatchSteps::IsTimeUp(); });

    // The second pass catches those who went away or were still out of step when time ran out.
    if (local->IsHost()) StandInForAbsentPlayers();
    // Each client covers its own player here, as the host skips a human who is in step but made no
    // choice.
    if (NeedsPlacement(*local)) AutoRobotSetup(local->playerNumber);
    co_await WaitUntilAllStand();
}

void PlaceRobot::OfferStartTiles() {
    RestoreLocalView();
    // With no free start tile there is nothing to offer, so the placement is left to
    // AutoRobotSetup.
    if (IsFullStartingTiles()) {
        AutoRobotSetup(LocalPlayer()->playerNumber);
        return;
    }
    for (const Ref<Zarn_Tile>& tile : LocalPlayer()->startingTiles) {
        if (!tile->GetRobotInTile()) Playfield::Offer(tile);
    }
}

void PlaceRobot::ShowGuide() {
    if (IsAllUserHasRobot()) return;
    const GuideMSGType guide =
        LocalPlayer()->playerRobot ? GuideMSGType::WaitPlaceOtherPlayerRobot : GuideMSGType::RobotSetup;
    Zarn_GMUI::S->guidePanel->ShowGuideTextMSG(guide, true);
}

void PlaceRobot::WithdrawGuide() {
    Zarn_GMUI::S->guidePanel->HideGuideText(GuideMSGType::RobotSetup);
    Zarn_GMUI::S->guidePanel->HideGuideText(GuideMSGType::WaitPlaceOtherPlayerRobot);
}

void PlaceRobot::RestoreLocalView() {
    Playfield::LocalRig()->SetSaturationDown(false);
    Playfield::LocalRig()->CamInit();
}

bool PlaceRobot::NeedsPlacement(const Zarn_PlayerInfo& player) const {
    // filed_ bridges the time between sending a placement and its appearance in the request list,
    // when the other test would still call the player open.
    return !HasRobotOrRequest(player) && !filed_.contains(player.playerNumber);
}

void PlaceRobot::FilePlacement(int playerNumber, Ref<Zarn_Tile> tile) {
    if (!filed_.insert(playerNumber).second) return;
    Zarn_PlayerManager::S->SendCharacterPositionPacket(playerNumber, tile->tilePosInArray.x, tile->tilePosInArray.y);
}

Routine PlaceRobot::FlushPlaceRobotRequest(GameData& data) {
    co_await WaitUntil([] { return AreAllRequestsIn(); });
    // By index: the list may grow while a robot loads.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < data.placeRobotRequestDatas.size(); ++i) {
        // A copy, because the list may reallocate during the wait below and leave a reference
        // dangling.
        const RobotPlaceData request = data.placeRobotRequestDatas[i];
        const Ref<Zarn_PlayerInfo> player = Zarn_PlayerManager::S->GetPlayerByPlayerNumber(request.playerNumber);
        // A second request for the same player finds the robot already there and is passed over.
        if (!player->playerRobot) {
            const Loading<SceneObject> robot =
                RobotSpawning::Spawn(player, Zarn_ArenaSetter::S->GetTile(request.x, request.y));
            co_await robot;
            OnRobotPlaced(player->GetRobot());
        }
        Playfield::StopBlinking(player->startingTiles);
    }
    // Old requests left in the list would make their players look settled the next time robots are
    // placed.
    data.placeRobotRequestDatas.clear();
}

Routine PlaceRobot::WaitUntilAllStand() {
    // The idle check is made only once everyone has a robot. There is no time limit here, so a
    // request that never arrives holds the phase open.
    co_await WaitUntil([] { return IsAllUserHasRobot() && SimulationObserver::Instance->IsAllRobotIdleState(); });
}
