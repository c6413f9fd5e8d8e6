/*
 * Plays a tutorial round as a chain of phases, each of which ends by naming its successor through
 * GoOn: items, placing, behaviour, range, simulation, the ballista if the round fires it, and
 * resolution, which starts the next round or ends the game. The phases share data.round, which
 * picks the script entry, and TutorialData::S, whose reading position carries over from phase to
 * phase. Explanations are awaited inside the actions, so an unread one holds the round up.
 */
#include "match/tutorial/TutorialPhases.h"

#include <algorithm>

#include "arena/Zarn_ArenaSetter.h"
#include "foundation/managers/Managers.h"
#include "match/GameController.h"
#include "match/Hazards.h"
#include "match/MatchSteps.h"
#include "match/Playfield.h"
#include "match/RobotSpawning.h"
#include "match/Zarn_PlayerManager.h"
#include "match/phases/GameOver.h"
#include "match/tutorial/TutorialData.h"
#include "match/tutorial/TutorialScript.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "presentation/hud/Zarn_PlayerUI.h"
#include "robots/Zarn_Robot.h"

namespace {

constexpr float kSecondsAfterItems = 1;

Ref<Zarn_Tile> TileAt(int boardIndex) {
    return Zarn_ArenaSetter::S->GetTileByIdx(boardIndex);
}

Ref<Zarn_Tile> StartTileOf(Ref<Zarn_PlayerInfo> player) {
    return player->startingTiles.at(TutorialScript::kStartTile);
}

// Empty slots and passive cards do not count, so a hand of passive cards alone gives false.
bool HoldsUsableCard() {
    return std::ranges::any_of(Zarn_PlayerUI::S->moduleBtns, [](const Ref<Zarn_ModuleBtn>& slot) {
        return slot->curModuleCard && slot->curModuleCard->skillType != SkillType::Passive;
    });
}

// Has to be the last thing an action does: callers leave their routine straight after it.
template <class Next>
void GoOn(PhaseBase& phase) {
    phase.phaseDone = true;
    GameController::instance->ChangePhase<Next>();
}

}  // namespace

Routine TutorialItemSetup::Action(GameData& data) {
    MatchSteps::BeginRound();
    co_await ItemSetupCoroutine(data);
    GoOn<TutorialPlaceRobot>(*this);
}

Routine TutorialItemSetup::ItemSetupCoroutine(const GameData& data) {
    const TutorialScript::Round& script = TutorialScript::Of(data.round);
    // Index 0 means no tile. Rounds 3 and 4 name none at all, so they only go through the waits
    // below.
    if (script.coinTile != 0) SetVPInTile(TileAt(script.coinTile));
    if (script.kitTile != 0) SetRepairKitInTile(TileAt(script.kitTile));
    if (script.moduleTile != 0) SetModuleInTile(TileAt(script.moduleTile), TutorialScript::kCard);
    co_await WaitSeconds(kSecondsAfterItems);
    co_await Playfield::WaitUntilCameraRests();
}

void TutorialPlaceRobot::AutoRobotSetup(int playerNumber) {
    FilePlacement(playerNumber, StartTileOf(Zarn_PlayerManager::S->GetPlayerByPlayerNumber(playerNumber)));
}

Routine TutorialPlaceRobot::Action(GameData& data) {
    co_await TutorialData::S->ExplainThrough(TutorialScript::Of(data.round).beforePlacing);
    ShowGuide();
    co_await WaitPlaceRobot(data);
    // Given only after WaitPlaceRobot has seen all robots stand, and only in round 1.
    if (data.round == 1) RobotSpawning::GiveStarterCards(data.mapType);
    GoOn<TutorialSelectBehaviour>(*this);
}

// Places only players without a robot, so one that survived the last round stays where it is. The
// local player is offered a single tile, while computer players have theirs filed for them.
Routine TutorialPlaceRobot::WaitPlaceRobot(GameData& data) {
    if (const Ref<Zarn_PlayerInfo> local = Playfield::LocalPlayer(); !local->playerRobot) {
        RestoreLocalView();
        Playfield::Offer(StartTileOf(local));
    }
    for (const Ref<Zarn_PlayerInfo>& player : Zarn_PlayerManager::S->curPlayerList) {
        if (player->IsComputer() && !player->playerRobot) AutoRobotSetup(player->playerNumber);
    }
    co_await FlushPlaceRobotRequest(data);
    co_await WaitUntilAllStand();
}

void TutorialPlaceRobot::OnRobotPlaced(Ref<Zarn_Robot> robot) {
    if (robot->IsComputer()) robot->SetHitCount(TutorialScript::kRivalsHitCount);
}

void TutorialSelectBehaviour::OnExitPhase(GameController& game) {
    Managers::UI().ClosePopupUI();
    SelectBehaviour::OnExitPhase(game);
}

void TutorialSelectBehaviour::SelectBehaviourDoneCallbackForModule(BehaviourType behaviourType) {
    SelectBehaviour::SelectBehaviourDoneCallbackForModule(behaviourType);
    // ExplainThrough waits on this flag. A card can be chosen while an explanation is still up,
    // and clearing the flag ends that wait.
    TutorialData::S->isOnTutorialPopup = false;
    Zarn_GMUI::S->_3dObjectInteractable = true;
    Managers::UI().ClosePopupUI();
}

Routine TutorialSelectBehaviour::Action(GameData& data) {
    const TutorialScript::Round& script = TutorialScript::Of(data.round);
    // Round 2 offers no button, because the card from tile 40 is meant to be used. Without a
    // usable card the player would have nothing to choose and Action would wait forever, so Attack
    // is offered instead.
    const bool lacksChoice = script.offered == BehaviourType::None && !HoldsUsableCard();
    OfferChoice(lacksChoice ? BehaviourType::Attack : script.offered);
    // The choice is already open while the explanations run. If it is made during them, the wait
    // below passes at once.
    co_await TutorialData::S->ExplainThrough(script.beforeChoosing);
    co_await WaitUntil([this] { return myBehaviourSelectDone; });
    GoOn<TutorialSelectRange>(*this);
}

// The board stays open to taps, which the explanations control.
void TutorialSelectRange::OnExitPhase(GameController& game) {
    RestoreView();
    PhaseBase::OnExitPhase(game);  // NOLINT(bugprone-parent-virtual-call)
}

Routine TutorialSelectRange::Action(GameData& data) {
    BeginAiming({TileAt(TutorialScript::Of(data.round).targetTile)});
    co_await WaitUntil([this] { return isRangeSelectDone; });
    EndAiming();
    MatchSteps::DoAllKillbotsDetection();
    // The simulation must not begin while a robot still acts or the camera shot is still running.
    co_await Playfield::WaitUntilNobodyActs();
    co_await cameraShot;
    GoOn<TutorialSimulation>(*this);
}

Routine TutorialSimulation::Action(GameData& data) {
    const TutorialScript::Round& script = TutorialScript::Of(data.round);
    co_await Playfield::WaitUntilCameraRests();
    ShowRobotSimulationOrder();
    while (!behaviourStack.empty()) {
        // Read before PlayNextBehaviour, since the entry may be off the stack afterwards.
        const bool isPlayers = behaviourStack.back().playerNumber == TutorialScript::kPlayer;
        co_await PlayNextBehaviour();
        // In round 2 the explanations up to 6 were read before choosing, so this shows 7 and 8.
        // Where afterActing is -1, the reading position is already past it and nothing comes up.
        if (isPlayers) co_await TutorialData::S->ExplainThrough(script.afterActing);
        co_await SettleAfterBehaviour();
    }
    co_await Playfield::WaitUntilNoTileBlinks();
    Playfield::ResetPushRoles();
    co_await Playfield::WaitUntilNobodyActs();

    data.behaviours.Clear();
    if (script.firesBallista)
        GoOn<TutorialSuddenDeath>(*this);
    else
        GoOn<TutorialResolutionTurn>(*this);
}

Routine TutorialSuddenDeath::Action(GameData& data) {
    const int explanation = TutorialScript::Of(data.round).beforeBallista;
    // Of the rounds that fire the ballista, only round 3 has an explanation here: 9 was read
    // before choosing, so 10 and 11 follow the alarm. Rounds 4 and 5 go straight to the shot.
    if (explanation != TutorialScript::kNoExplanation) {
        co_await Hazards::Announce();
        co_await TutorialData::S->ExplainThrough(explanation);
    }
    co_await Hazards::FireBallista(TutorialScript::kBallistaLane);
    co_await Hazards::Settle();
    GoOn<TutorialResolutionTurn>(*this);
}

Routine TutorialResolutionTurn::Action(GameData& data) {
    co_await ResolveRobots();
    // Rounds 1 to 4 go back to the items. Round 5 falls through and ends the game.
    if (data.round < TutorialScript::kLastRound) {
        GoOn<TutorialItemSetup>(*this);
        co_return;
    }
    data.winner = TutorialScript::kPlayer;
    GoOn<GameOver>(*this);
}
