/*
 * Plays the round's orders one after another from behaviourStack, which is built on entry. For
 * each order Action waits for the board to come to rest, lets a pending strike fall and clears the
 * attack records, so the next order meets a settled board. After the last one FinishRound counts
 * the time bombs down and either hands over to SuddenDeath or reports the round. phaseDone doubles
 * as a signal: RobotDoBehaviour sets it when a training match is won, and the remaining orders are
 * dropped.
 */
#include "match/phases/Simulation.h"

#include <algorithm>

#include "arena/Zarn_ArenaSetter.h"
#include "arena/Zarn_PrefabFactory.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "match/GameController.h"
#include "match/MatchSteps.h"
#include "match/Playfield.h"
#include "match/SimulationObserver.h"
#include "match/TurnOrder.h"
#include "match/Zarn_GamePlayData.h"
#include "match/Zarn_PlayerManager.h"
#include "match/phases/SuddenDeath.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "presentation/hud/Zarn_RobotPanel.h"
#include "presentation/sound/Zarn_SoundManager.h"
#include "robots/Zarn_Robot.h"
#include "robots/fsm/StateMachine.h"
#include "robots/modules/Zarn_Amargeddon.h"
#include "robots/modules/Zarn_ModuleCardExcutor.h"
#include "robots/modules/Zarn_TimeBomb.h"

namespace {

constexpr const char* kStrikeSound = "Assets/_SFX/SFx_200703/Amargeddon.wav";
constexpr float kStrikeBlinkPeriod = 0.3F;

Ref<Zarn_Robot> RobotOf(int playerNumber) {
    const Ref<Zarn_PlayerInfo> player = Zarn_PlayerManager::S->GetPlayerByPlayerNumber(playerNumber);
    // An unknown player number gives null, which the callers check for.
    return player ? player->GetRobot() : nullptr;
}

void ClearTurnRecords() {
    Zarn_GamePlayData::S->ClearOtherRobotsAttackedByRobotsOnThisTurn();
}

// A strike at a tile that is gone falls near some robot instead.
Ref<Zarn_Tile> StrikeTarget(int boardIndex) {
    if (const Ref<Zarn_Tile> tile = Zarn_ArenaSetter::S->GetTileByIdx(boardIndex)) return tile;
    const Ref<Zarn_Robot> robot = Random::Rules().Pick(Playfield::Robots());
    // The fallback draws twice, first a robot and then a tile from around it, so it uses more of
    // the Rules generator than a direct hit does.
    return Random::Rules().Pick(Playfield::WithNeighbours(robot->Tile()));
}

}  // namespace

void Simulation::OnEnterPhase(GameController& game) {
    SortedRobotList(game.gameData);
    PhaseBase::OnEnterPhase(game);
}

void Simulation::OnExitPhase(GameController& game) {
    // Action may return early on a training win, before it has cleared the numbers itself.
    RobotOrderNumberInit();
    SimulationObserver::Instance->currentPusher = nullptr;
    PhaseBase::OnExitPhase(game);
}

void Simulation::SortedRobotList(const GameData& data) {
    behaviourStack = InTurnOrder(data.behaviours.InFilingOrder());
    // The reversal puts the first to act at the back, where pop_back takes it. Turn order 3, 1, 2
    // is stored as 2, 1, 3, and player 3 is played first.
    std::ranges::reverse(behaviourStack);
}

void Simulation::ShowRobotSimulationOrder() const {
    int place = 0;
    // Going backwards through the stack gives the playing order. An order of None takes no place,
    // so Move, None, Attack are shown as 1, no number, 2.
    for (auto behaviour = behaviourStack.rbegin(); behaviour != behaviourStack.rend(); ++behaviour) {
        const int number = behaviour->behaviourType == BehaviourType::None ? Zarn_RobotPanel::kNoOrder : ++place;
        if (const Ref<Zarn_Robot> robot = RobotOf(behaviour->playerNumber)) robot->panel->OrderNumberSet(number);
    }
}

void Simulation::RobotOrderNumberInit() const {
    for (const Ref<Zarn_Robot>& robot : Playfield::Robots()) {
        if (robot->panel) robot->panel->OrderNumberSet(Zarn_RobotPanel::kNoOrder);
    }
}

Routine Simulation::Action(GameData& data) {
    co_await Playfield::WaitUntilCameraRests();
    ShowRobotSimulationOrder();
    while (!behaviourStack.empty()) {
        co_await PlayNextBehaviour();
        // The training match is over, so the other orders, the bombs and the round report are all
        // left out.
        if (phaseDone) co_return;
        ClearTurnRecords();
        co_await Playfield::WaitUntilRobotsRest();
        // A strike has no pusher.
        SimulationObserver::Instance->currentPusher = nullptr;
        // A strike also follows an order that did nothing, since RobotDoBehaviour returns early
        // without ending the loop. A count of 2 gives a strike after each of the next two orders.
        if (data.AmargeddonCount > 0 && data.AmargeddonPlayer != 0) co_await WaitAmargeddon(data);
        co_await SettleAfterBehaviour();
    }
    co_await Playfield::WaitUntilNobodyActs();
    co_await Playfield::WaitUntilNoTileBlinks();
    RobotOrderNumberInit();

    if (data.isGameOverWaiting)
        data.behaviours.Clear();
    else
        co_await FinishRound(data);
    phaseDone = true;
}

Routine Simulation::FinishRound(GameData& data) {
    // The bombs go off before the branch below, so they count down in sudden death rounds too.
    co_await WaitTimeBombCount();
    co_await Playfield::WaitUntilNoTileBlinks();
    ClearTurnRecords();
    if (data.isOnSuddenDeath) {
        GameController::instance->ChangePhase<SuddenDeath>();
        // SuddenDeath reports the round itself. Going on from here would report it twice.
        co_return;
    }
    Playfield::ResetPushRoles();
    co_await Playfield::WaitUntilNobodyActs();
    ClearTurnRecords();
    MatchSteps::ReportRoundPlayed(data);
}

Routine Simulation::PlayNextBehaviour() {
    co_await WaitUntil([] { return !Zarn_GMUI::S->isCheatPanelOn; });
    Playfield::ResetPushRoles();
    // The order is copied because pop_back destroys the element that back() refers to.
    const Zarn_RobotBehavior next = behaviourStack.back();
    behaviourStack.pop_back();
    co_await RobotDoBehaviour(next);
}

Routine Simulation::RobotDoBehaviour(Zarn_RobotBehavior behaviour) {
    const Ref<Zarn_Robot> robot = RobotOf(behaviour.playerNumber);
    // An order of None, one with zero points or one whose robot is gone is skipped without raising
    // any flag.
    if (behaviour.behaviourType == BehaviourType::None || behaviour.behaviourPoints == 0 || !robot) co_return;

    // The flag and the pusher are set before the state machine gets the behaviour, so both are in
    // place when the robot starts to act.
    SimulationObserver::Instance->OnBehaviorFlag(behaviour.playerNumber);
    SimulationObserver::Instance->currentPusher = robot;
    if (behaviour.behaviourType == BehaviourType::Move) robot->pushType = PushType::Pusher;
    robot->fsm->behavior = behaviour;
    co_await Playfield::WaitUntilNobodyActs();

    // Every robot's tile is renewed, not only the acting one's, because a move can push others
    // along.
    for (const Ref<Zarn_Robot>& other : Playfield::Robots()) other->standingTile = other->Tile();
    Playfield::StopBlinking();
    if (MatchSteps::EndTrainingMatchIfWon(GameController::instance->gameData))
        phaseDone = true;
    else
        Playfield::ForgetAttackers();
}

Routine Simulation::SettleAfterBehaviour() {
    co_await Playfield::WaitUntilCameraRests();
    co_await Playfield::WaitUntilRobotsRest();
    SimulationObserver::Instance->currentPusher = nullptr;
    for (const Ref<Zarn_Robot>& robot : Playfield::Robots()) robot->fsm->attackInfo.reset();
}

Routine Simulation::WaitAmargeddon(GameData& data) {
    const Ref<Zarn_Robot> holder = RobotOf(data.AmargeddonPlayer);
    // The count is lowered inside this log call. Removing the line would keep the strikes coming
    // after every order.
    Log::Info("amar cnt : {}", --data.AmargeddonCount);
    Zarn_SoundManager::Play(kStrikeSound);

    // Each strike uses up one random value: the first reads index 0, the second index 1. If the
    // values ran out, at() would throw.
    const Ref<Zarn_Tile> target = StrikeTarget(data.randomOptionValues.at(optionIdx++));
    Playfield::Threaten(Playfield::WithNeighbours(target), kStrikeBlinkPeriod);
    if (const Ref<SceneObject> missile = Zarn_PrefabFactory::S->PopObject(Define::Objects::Armargeddon)) {
        // Set before Init, so that an explosion reported at once is not overwritten. With no
        // missile it stays false, and the wait below passes straight away.
        isPlayAmargeddon = true;
        missile->Get<Zarn_Amargeddon>()->Init(target);
    }
    co_await WaitUntil([this] { return !isPlayAmargeddon; });
    co_await Playfield::WaitUntilNobodyActs();

    Playfield::StopBlinking();
    // The card is destroyed only after the last strike. The player number is tested again because
    // it may have changed during the waits.
    if (holder && data.AmargeddonCount == 0 && data.AmargeddonPlayer != 0) {
        holder->moduleCardExcutor->DestroyCard(Card::AMARGEDDON);
    }
    Playfield::ForgetAttackers();
    ClearTurnRecords();
}

Routine Simulation::WaitTimeBombCount() {
    // Every bomb is counted down before the one shared wait, so they run side by side.
    for (const Ref<Zarn_TimeBomb>& bomb : Scenes::FindAll<Zarn_TimeBomb>()) bomb->CountDown();
    co_await WaitUntil([] { return SimulationObserver::Instance->IsAllTimeBombPlayEnd(); });
    co_await Playfield::WaitUntilAllIdle();
    Playfield::StopBlinking();
    Playfield::ForgetAttackers();
}
