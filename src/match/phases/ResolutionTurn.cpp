/*
 * Settles the robots, shows the round-end banner and then leaves the phase by one of two ways.
 * Action runs ResolveRobots to its end first, so the win check and the snapshot come after each
 * robot has reported its resolution done. Training then goes on to ItemSetup unless the match is
 * won, while other modes go through SendCurrentGameData.
 */
#include "match/phases/ResolutionTurn.h"

#include <algorithm>

#include "arena/Zarn_ArenaSetter.h"
#include "foundation/options/MatchMode.h"
#include "match/GameController.h"
#include "match/GameStateDataSet.h"
#include "match/MatchSteps.h"
#include "match/Playfield.h"
#include "match/SimulationObserver.h"
#include "match/phases/ItemSetup.h"
#include "network/CommunicationInfo.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "presentation/sound/Zarn_SoundManager.h"
#include "robots/Zarn_Robot.h"

namespace {

constexpr const char* kRoundEndSound = "Assets/_SFX/etc/RoundOverSound.wav";
constexpr float kSecondsBeforeBanner = 2.2F;
constexpr float kSecondsAfterBanner = 1.5F;

bool HoldsSomething(const Zarn_Tile& tile) {
    return tile.isHaveRepairKit || tile.isHavetimeBomb || tile.moduleInstance || tile.vpCoinInstance ||
           tile.isOnVoltage;
}

}  // namespace

bool ResolutionTurn::IsAllResolutionEnd() {
    // An empty robot list gives true, so this half of the waits in ResolveRobots cannot hold the
    // round up when no robot is left.
    return std::ranges::all_of(Playfield::Robots(), &Zarn_Robot::isResolutionDone);
}

void ResolutionTurn::RenewNeedSyncTile() {
    TileList& listed = Zarn_ArenaSetter::S->needSyncTiles;
    // The list is added to and not cleared here, so a tile listed earlier stays even if it holds
    // nothing now. The count keeps a tile from being listed twice.
    for (const Ref<Zarn_Tile>& tile : Playfield::Tiles()) {
        if (HoldsSomething(*tile) && std::ranges::count(listed, tile) == 0) listed.push_back(tile);
    }
}

Routine ResolutionTurn::Action(GameData& data) {
    co_await ResolveRobots();
    // The remainder picks the even rounds: 2 and 4 call for the walls, 3 does not.
    if (data.mapType == Define::MapType::Tokyo && data.round % 2 == 0) Zarn_ArenaSetter::S->AppearAllWalls();
    co_await WaitSeconds(kSecondsAfterBanner);

    if (!MatchMode::IsTraining()) {
        SendCurrentGameData(data);
    } else if (!MatchSteps::EndTrainingMatchIfWon(data)) {
        GameController::instance->ChangePhase<ItemSetup>();
    }
    phaseDone = true;
}

Routine ResolutionTurn::ResolveRobots() {
    for (const Ref<Zarn_Robot>& robot : Playfield::Robots()) robot->DoResolutionStart();
    co_await WaitUntil(
        [] { return SimulationObserver::Instance->IsAllRobotBehaviourFlagOff() && IsAllResolutionEnd(); });
    Playfield::StopBlinking();
    co_await WaitSeconds(kSecondsBeforeBanner);
    co_await Playfield::WaitUntilNoTileBlinks();

    Zarn_GMUI::S->guidePanel->ShowSpriteAnimationMSG(GuideMSGType::RoundEnd, true);
    Zarn_SoundManager::Play(kRoundEndSound);
    co_await WaitUntil([] { return IsAllResolutionEnd() && SimulationObserver::Instance->IsAllRobotIdleState(); });
}

void ResolutionTurn::SendCurrentGameData(const GameData& data) {
    if (data.isGameOverWaiting) return;
    if (CommunicationInfo::IsMobileActive) {
        RenewNeedSyncTile();
        GameStateDataSet::SendTotalTurnOverGameDatas();
    }
    Zarn_GMUI::S->guidePanel->ShowGuideTextMSG(GuideMSGType::Synchronization, false);
}
