/*
 * Lets the local player pick a behaviour against the clock. Action waits until a callback has gone
 * through Choose or the time is up; a choice leads to SelectRange, and a timeout goes through
 * FinishWithoutChoice, which files an empty order and waits for the other players' orders.
 * hasTimedOut_ divides the two stages: before it is set choices count, and afterwards they are
 * ignored and the host may file for absent players.
 */
#include "match/phases/SelectBehaviour.h"

#include "foundation/options/MatchMode.h"
#include "match/GameController.h"
#include "match/MatchSteps.h"
#include "match/Playfield.h"
#include "match/Zarn_PlayerManager.h"
#include "match/phases/SelectRange.h"
#include "network/PacketTransmission.h"
#include "presentation/hud/Zarn_PlayerUI.h"

void SelectBehaviour::OnExitPhase(GameController& game) {
    Zarn_PlayerUI::S->BehaviourSelectOff();
    Zarn_PlayerUI::S->ShowModuleButton(false);
    PhaseBase::OnExitPhase(game);
}

void SelectBehaviour::OnAppPaused() {
    // After the timeout FinishWithoutChoice files the empty order itself, so a pause then has
    // nothing to add.
    if (!hasTimedOut_) MatchSteps::FileEmptyOrder(Zarn_PlayerManager::S->myPlayerNumber);
}

void SelectBehaviour::StandInForAbsentPlayers() {
    // Until then the host may still go on to the range phase, which files for the others.
    if (!hasTimedOut_) return;
    const BehaviourTable& orders = GameController::instance->gameData.behaviours;
    for (const Ref<Zarn_PlayerInfo>& player : Zarn_PlayerManager::S->curPlayerList) {
        // Only the PLAYER type can be away, so the host and computer players are passed over. An
        // order that is already on file is left as it is.
        const bool isAway = player->playerType == PlayerType::PLAYER && !player->isMobileActivated;
        if (isAway && !orders.Contains(player->playerNumber)) MatchSteps::FileEmptyOrder(player->playerNumber);
    }
    MatchSteps::DoAllKillbotsDetection();
}

void SelectBehaviour::SelectBehaviourDoneCallback(Ref<SceneObject> btnType) {
    // A name that matches no behaviour becomes None, which still counts as a choice and ends the
    // wait in Action.
    Choose(EnumFromName<BehaviourType>(btnType->name).value_or(BehaviourType::None));
}

void SelectBehaviour::SelectBehaviourDoneCallbackForModule(BehaviourType behaviourType) {
    Choose(behaviourType);
    Zarn_PlayerUI::S->BehaviourSelectOff();
}

void SelectBehaviour::Choose(BehaviourType behaviourType) {
    // Action reads myBehaviourSelectDone again after the timeout, so a late tap that set it would
    // open the range phase for a player whose empty order is already filed.
    if (hasTimedOut_) return;
    const int playerNumber = Zarn_PlayerManager::S->myPlayerNumber;
    // Both stands for the pair of buttons in OfferChoice and is no order for a robot, so it is
    // stored as None.
    behaviour.SetBehaivor(0, behaviourType == BehaviourType::Both ? BehaviourType::None : behaviourType, playerNumber);
    // The entry tells the range phase what is being aimed.
    GameController::instance->gameData.behaviours.AddIfMissing(playerNumber, behaviour);
    myBehaviourSelectDone = true;
}

void SelectBehaviour::OfferChoice(BehaviourType offered) {
    Playfield::IndicateControl(true);
    Zarn_PlayerUI::S->BehaviourSelectOn(offered);
    Zarn_PlayerUI::S->ShowModuleButton(true);
}

Routine SelectBehaviour::Action(GameData& data) {
    MatchSteps::StartTimer(data.selectBehaviourTime);
    OfferChoice(BehaviourType::Both);
    co_await WaitUntil([this] { return myBehaviourSelectDone || MatchSteps::IsTimeUp(); });
    Zarn_PlayerUI::S->BehaviourSelectOff();

    if (!myBehaviourSelectDone) co_await FinishWithoutChoice();
    // Training goes on even without a choice, because SelectRange is where its random values are
    // drawn and Simulation is started.
    if (myBehaviourSelectDone || MatchMode::IsTraining())
        GameController::instance->ChangePhase<SelectRange>();
    else
        PacketTransmission::SendBehaviorOrderCompletionPacket();
    phaseDone = true;
}

Routine SelectBehaviour::FinishWithoutChoice() {
    const Ref<Zarn_PlayerInfo> local = Playfield::LocalPlayer();
    // This has to be set before StandInForAbsentPlayers below, which returns at once while it is
    // false.
    hasTimedOut_ = true;
    behaviour.SetBehaivor(0, BehaviourType::None, local->playerNumber);
    MatchSteps::FileEmptyOrder(local->playerNumber);
    if (local->IsHost()) StandInForAbsentPlayers();
    Playfield::IndicateControl(false);

    co_await WaitUntil([] { return MatchSteps::IsInputBehaviourAllPlayer(); });
    Playfield::StopBlinking(local->startingTiles);
    co_await Playfield::WaitUntilNoTileBlinks();
}
