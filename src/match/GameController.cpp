/*
 * Runs the match as a sequence of phases. RequestPhase filters the requests and queues them,
 * OnUpdate decides when the front may be entered, and EnterNextPhase exits the current phase
 * before it attaches the next one to phaseObject. Two flags shape what the queue accepts:
 * isAwaitingSnapshot_, set by InterruptUntilSnapshot and cleared when a synchronisation is queued,
 * and isMatchEnding_, which turns away later requests.
 */
#include "match/GameController.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "engine/content/Description.h"
#include "engine/graphics/Lighting.h"
#include "engine/scene/Scenes.h"
#include "foundation/util/Util.h"
#include "match/MatchConnection.h"
#include "match/Zarn_GamePlayData.h"
#include "match/Zarn_PlayerManager.h"
#include "match/phases/WaitSync.h"
#include "presentation/hud/Zarn_PlayerUI.h"

namespace {

using Define::Phase;

// These build the board and the players, without which no snapshot can be applied.
bool IsSetup(Phase phase) {
    return phase == Phase::StartMatching || phase == Phase::ArenaSetup || phase == Phase::PlayerSetup;
}

bool MayPrecedeSnapshot(Phase phase) {
    return IsSetup(phase) || phase == Phase::WaitSync || phase == Phase::Synchronization || phase == Phase::GameOver;
}

// The log names a phase by its class, as the tutorial's share their type with the others; both round ends are one.
std::string LogName(const PhaseBase& phase) {
    const std::string name = Util::ClassName(typeid(phase));
    return name.ends_with("ResolutionTurn") ? "Resolution" : name;
}

}  // namespace

REGISTER_TYPE(GameController, Component);

void GameController::Describe(Description<GameController>& type) {
    type.Operation("Init", &GameController::Init);
}

Phase GameController::PhaseType() {
    return instance && instance->currentPhase_ ? instance->currentPhase_->type : Phase::None;
}

void GameController::OnWake() {
    instance = this;
    phaseObject = sceneObject->Child("PhaseObject");
}

void GameController::Init() {
    postProcessVolume = Scenes::FindFirst<PostProcessVolume>();
    if (postProcessVolume) postProcessVolume->vignette.active = false;
    noticeText = Scenes::Find("GameScene_UI/TopUIs/Notice/Notice", Inactive::Include);
    if (noticeText) noticeText->Parent()->SetActive(false);
    Zarn_PlayerUI::S->ShowModuleButton(false);
}

void GameController::OnUpdate() {
    if (pendingChanges_.empty()) return;
    // An immediate change skips the wait for phaseDone only at the front of the queue; behind
    // another it waits its turn.
    if (!currentPhase_ || currentPhase_->phaseDone || pendingChanges_.front().immediately) EnterNextPhase();
}

void GameController::RequestPhase(std::unique_ptr<PhaseBase> phase, bool immediately) {
    const Phase type = phase->type;
    const auto typeOf = [](const PhaseChange& change) { return change.phase->type; };
    const bool isPending = std::ranges::find(pendingChanges_, type, typeOf) != pendingChanges_.end();
    // Messages of the round that was given up can still be on their way through the wait queue.
    const bool isStale = isAwaitingSnapshot_ && !MayPrecedeSnapshot(type);
    if (isMatchEnding_ || isPending || isStale) return;

    // Cleared on queuing, not on entry, so that the phases of the new round can line up behind the
    // synchronisation.
    if (type == Phase::Synchronization) isAwaitingSnapshot_ = false;
    if (type == Phase::GameOver) {
        isMatchEnding_ = true;
        pendingChanges_.clear();
    }
    // Set-up phases go ahead of the others but behind earlier set-ups: with ArenaSetup and
    // WaitSync queued, PlayerSetup lands between them.
    const auto place =
        IsSetup(type) ? std::ranges::find_if_not(pendingChanges_, IsSetup, typeOf) : pendingChanges_.end();
    pendingChanges_.insert(place, {std::move(phase), immediately});
}

void GameController::EnterNextPhase() {
    std::unique_ptr<PhaseBase> next = std::move(pendingChanges_.front().phase);
    // Popped before any phase code runs, as RequestPhase reads the type of each queued phase and
    // would meet the emptied pointer here.
    pendingChanges_.pop_front();
    ExitCurrentPhase();

    Log::Info("Enter {}", LogName(*next));
    // Set before the move empties next, and before OnEnterPhase, so that PhaseType already names
    // the new phase there.
    currentPhase_ = next.get();
    phaseObject->Attach(std::move(next));
    currentPhase_->OnEnterPhase(*this);
}

void GameController::ExitCurrentPhase() {
    if (currentPhase_) Guarded("phase exit", [this] { currentPhase_->OnExitPhase(*this); });
    currentPhase_ = nullptr;
}

void GameController::InterruptUntilSnapshot() {
    if (isMatchEnding_) return;
    isAwaitingSnapshot_ = true;
    gameData.placeRobotRequestDatas.clear();
    gameData.DropSnapshot();

    std::erase_if(pendingChanges_, [](const PhaseChange& change) { return !IsSetup(change.phase->type); });
    ChangePhase<WaitSync>();
    // A running set-up phase is left to finish, with WaitSync behind any set-ups still queued.
    // Otherwise the front of the queue is entered now, without waiting for phaseDone.
    if (!IsSetup(PhaseType())) EnterNextPhase();
}

void GameController::LeaveMatch() {
    // The flag goes up first, so that a phase requested during the exit is refused.
    isMatchEnding_ = true;
    pendingChanges_.clear();
    ExitCurrentPhase();
    MatchConnection::End();
}

void GameController::SendAchievementProgressPacketBeforeGameOver(int winner) {
    if (winner == Zarn_PlayerManager::S->myPlayerNumber) Zarn_GamePlayData::S->ReportVictory(winner);
}
