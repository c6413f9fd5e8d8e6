/*
 * Turns the chosen behaviour into a full order by letting the local player drag to a tile. Action
 * offers the tiles in reach and waits; the touch handlers recolour the board, and letting go over
 * a blinking tile sends the order through SelectRangeDoneCallback. BeginAiming and EndAiming
 * enclose the time in which input counts, marked by isAiming_, and each starts a camera flight
 * held in cameraShot. Training then draws the random values and starts Simulation, while other
 * modes send a completion packet. OnExitPhase puts the view back at whatever point the phase is
 * left.
 */
#include "match/phases/SelectRange.h"

#include "arena/Zarn_ArenaSetter.h"
#include "arena/camera/CameraMovement.h"
#include "foundation/options/MatchMode.h"
#include "foundation/ui/Palette.h"
#include "foundation/util/Zarn_Utils.h"
#include "match/GameController.h"
#include "match/MatchSteps.h"
#include "match/Playfield.h"
#include "match/SimulationObserver.h"
#include "match/TopView.h"
#include "match/Zarn_PlayerManager.h"
#include "match/phases/Simulation.h"
#include "network/PacketTransmission.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "presentation/hud/Zarn_PlayerUI.h"
#include "robots/Zarn_Robot.h"
#include "robots/modules/Zarn_ModuleCardExcutor.h"

using Playfield::LocalPlayer;
using Playfield::LocalRig;

namespace {

constexpr int kMaxRange = 6;

BehaviourType ChosenBehaviour() {
    const Zarn_RobotBehavior* order = GameController::instance->gameData.behaviours.Find(LocalPlayer()->playerNumber);
    // A player with no order on file is treated as having chosen None.
    return order ? order->behaviourType : BehaviourType::None;
}

TileList TilesInReach(const Zarn_Robot& robot, BehaviourType chosen) {
    const Ref<Zarn_ArenaSetter> board = Zarn_ArenaSetter::S;
    TileList tiles = board->GetCrossTiles(robot.Position(), kMaxRange);
    const bool steers = robot.moduleCardExcutor->IsHaveModuleCard(Card::STEERINGNOZZLE);
    // An attack may go straight or diagonally. A move gets the diagonals only with the steering
    // nozzle card, so without it the cross tiles are the whole offer.
    if (chosen == BehaviourType::Attack || (chosen == BehaviourType::Move && steers)) {
        const TileList diagonals = board->GetDiagonalTiles(robot.Position(), kMaxRange);
        tiles.insert(tiles.end(), diagonals.begin(), diagonals.end());
    } else if (chosen != BehaviourType::Move) {
        tiles.push_back(board->GetTile(robot.Position(), robot.sceneObject->Forward(), 1));
    }
    return tiles;
}

void Tint(const TileList& tiles, const Color& color) {
    for (const Ref<Zarn_Tile>& tile : tiles) tile->blinkColor = color;
}

void DrawRandomValues(GameData& data) {
    // Clearing first keeps the list at kRandomValuesPerRound entries. Simulation and SuddenDeath
    // read it from index 0, so values left from an earlier round would be used in place of the new
    // ones.
    data.randomOptionValues.clear();
    for (int i = 0; i < GameData::kRandomValuesPerRound; ++i) {
        data.randomOptionValues.push_back(Zarn_Utils::GetAmargeddonTile(data.round, data.mapType));
    }
}

}  // namespace

void SelectRange::OnExitPhase(GameController& game) {
    RestoreView();
    Zarn_GMUI::S->_3dObjectInteractable = false;
    PhaseBase::OnExitPhase(game);
}

void SelectRange::OnTouchTileBegin(Ref<Zarn_Tile> tile) {
    if (tile->blinkOn) Tint(Playfield::Tiles(), Palette::kGreen);
}

void SelectRange::OnTouchTile(Ref<Zarn_Tile> tile) {
    // Dragging over a tile that is not offered keeps the last path coloured.
    if (!tile->blinkOn) return;
    // The whole board goes back to green before the path is coloured. The other way round, the
    // path would be wiped out, and without this step the path of the previous tile would remain.
    Tint(Playfield::Tiles(), Palette::kGreen);
    Tint(Zarn_ArenaSetter::S->GetTiles(LocalPlayer()->GetRobot()->Tile(), tile),
         ChosenBehaviour() == BehaviourType::Move ? Palette::kBlue : Palette::kRed);
}

void SelectRange::OnTouchTileEnd(Ref<Zarn_Tile> tile) {
    if (!tile->blinkOn) {
        // Letting go outside the offered tiles only takes the path colours back. No order is sent,
        // and the player can try again until the time is up.
        Tint(Playfield::Tiles(), Palette::kGreen);
    } else if (Zarn_PlayerManager::S->isCanGetPlayerKey(LocalPlayer()->playerNumber)) {
        SelectRangeDoneCallback(tile);
    }
}

void SelectRange::OnAppPaused() {
    // Once a tile is chosen the order has been sent, and a pause must not put an empty one in its
    // place.
    if (isAiming_ && !isRangeSelectDone) MatchSteps::FileEmptyOrder(LocalPlayer()->playerNumber);
}

void SelectRange::StandInForAbsentPlayers() {
    MatchSteps::DoAllKillbotsDetection();
}

void SelectRange::SelectRangeDoneCallback(Ref<Zarn_Tile> selectedTile) {
    // One order is taken per aiming. Touches before BeginAiming, after EndAiming or after a first
    // choice do nothing.
    if (!isAiming_ || isRangeSelectDone) return;
    LocalRig()->SetEnabled(true);
    LocalRig()->RTSCameraInit();

    const int playerNumber = LocalPlayer()->playerNumber;
    const Ref<Zarn_Tile> start = LocalPlayer()->GetRobot()->Tile();
    // The behaviour type comes from the entry that SelectBehaviour filed, so that entry has to be
    // there first. The direction has its length removed, and the distance travels as a value of
    // its own.
    const Zarn_RobotBehavior order(Zarn_ArenaSetter::S->GetDistanceBetweenTiles(start, selectedTile),
                                   Normalized(selectedTile->Position() - start->Position()), ChosenBehaviour(),
                                   playerNumber, selectedTile);
    Zarn_PlayerManager::S->SendBehaviorOrderPacket(playerNumber, order);
    isRangeSelectDone = true;
}

Routine SelectRange::Action(GameData& data) {
    MatchSteps::StartTimer(data.selectRangeTime);
    Zarn_GMUI::S->_3dObjectInteractable = true;
    if (!LocalPlayer()->isMobileActivated) co_return;

    BeginAiming(TilesInReach(*LocalPlayer()->GetRobot(), ChosenBehaviour()));
    co_await WaitSelectRangeDone();
    // EndAiming has replaced the handle by now, so this waits for the flight down and not for the
    // rise. Simulation then starts with the camera back.
    co_await cameraShot;

    if (MatchMode::IsTraining()) {
        DrawRandomValues(data);
        GameController::instance->ChangePhase<Simulation>();
    } else {
        PacketTransmission::SendBehaviorOrderCompletionPacket();
    }
    phaseDone = true;
}

Routine SelectRange::WaitSelectRangeDone() {
    co_await WaitUntil([this] { return isRangeSelectDone || MatchSteps::IsTimeUp(); });
    MatchSteps::StopTimer();
    // The wait further down needs an order from each player, so one who let the time run out files
    // an empty order here.
    if (!isRangeSelectDone) MatchSteps::FileEmptyOrder(LocalPlayer()->playerNumber);
    EndAiming();

    if (LocalPlayer()->IsHost()) StandInForAbsentPlayers();
    co_await WaitUntil([] {
        return MatchSteps::IsInputBehaviourAllPlayer() && SimulationObserver::Instance->IsAllRobotBehaviourFlagOff();
    });
}

void SelectRange::BeginAiming(const TileList& offered) {
    Zarn_PlayerUI::S->BehaviourSelectOff();
    Zarn_GMUI::S->guidePanel->ShowGuideTextMSG(GuideMSGType::BehaviourSelect, true);
    LocalRig()->SetEnabled(false);
    // The camera's place is saved before the rise starts to change it.
    LocalRig()->SaveLastInfo();
    cameraShot = StartRoutine(TopView::Rise());
    TopView::LayPickUpsFlat(true);
    for (const Ref<Zarn_Tile>& tile : offered) Playfield::Offer(tile);
    isAiming_ = true;
}

void SelectRange::EndAiming() {
    isAiming_ = false;
    Playfield::StopBlinking();
    TopView::LayPickUpsFlat(false);
    LocalRig()->SetEnabled(true);
    // Aiming can end while the camera is still rising. Without the stop, both flights would move
    // it at once.
    cameraShot.Stop();
    cameraShot = StartRoutine(TopView::Descend());
}

void SelectRange::RestoreView() {
    const Ref<CameraMovement> rig = LocalRig();
    // The phase can be left in mid-flight, so the shot is cancelled before the rig is reset.
    // Saving afterwards makes the reset view the remembered one.
    rig->CancelShot();
    rig->SetEnabled(true);
    rig->CamInit();
    rig->SaveLastInfo();
    TopView::LayPickUpsFlat(false);
    Playfield::StopBlinking();
    Playfield::IndicateControl(false);
}
