/*
 * Helpers with which the phases drive the HUD, the deck, the robots and the shared GameData; they
 * keep no state of their own. Orders gather in GameData's behaviours until
 * IsInputBehaviourAllPlayer holds, and ReportRoundPlayed empties them again. Training is decided
 * on the spot, while an online match sends a packet instead.
 */
#include "match/MatchSteps.h"

#include "engine/scene/Scenes.h"
#include "foundation/options/MatchMode.h"
#include "match/GameController.h"
#include "match/Playfield.h"
#include "match/Zarn_PlayerManager.h"
#include "match/phases/GameOver.h"
#include "match/phases/ResolutionTurn.h"
#include "network/PacketTransmission.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "presentation/hud/Zarn_PlayerUI.h"
#include "presentation/sound/Zarn_SoundManager.h"
#include "robots/Zarn_Robot.h"
#include "robots/modules/Zarn_ModuleDeck.h"

namespace MatchSteps {

void StartTimer(int ticks) {
    Zarn_GMUI::S->SetIsTickOn(true);
    Zarn_GMUI::S->SetTickTimer(ticks);
}

void StopTimer() {
    Zarn_GMUI::S->SetIsTickOn(false);
}

// IsTimeUp looks for a reading of 0. Stopping alone could leave that 0 in place, so the reading is
// moved to 99 as well.
void FreezeTimer() {
    constexpr int kFrozenReading = 99;
    StopTimer();
    Zarn_GMUI::S->SetTickTimer(kFrozenReading);
}

bool IsTimeUp() {
    return Zarn_GMUI::S->tickTimer == 0;
}

// The music waits for the scene, and is skipped if there is no sound manager.
Routine LoadArena(Define::MapType map) {
    const SceneLoad arena = Scenes::Load("Assets/_Scenes/" + EnumName(map), SceneMode::Additive);
    co_await arena;
    if (Zarn_SoundManager::S) Zarn_SoundManager::S->ChangeBGM(map);
}

// Picks a module type first and then a card of that type; an empty draw becomes Card::NONE.
Card DrawRoundCard() {
    const Ref<Zarn_ModuleDeck> deck = Zarn_ModuleDeck::S;
    const Ref<Zarn_ModuleCardBase> drawn = deck->DrawRandomCard(deck->GetRandomModuleType());
    return drawn ? drawn->card : Card::NONE;
}

void BeginRound() {
    Zarn_PlayerUI::S->MyModuleSetupStateInit();
    Zarn_GMUI::S->SetRoundNumber(Zarn_GMUI::S->RoundNumber() + 1);
}

void FileEmptyOrder(int playerNumber) {
    Zarn_PlayerManager::S->SendBehaviorOrderPacket(playerNumber, {0, kZero, BehaviourType::None, playerNumber});
}

void DoAllKillbotsDetection() {
    const BehaviourTable& orders = GameController::instance->gameData.behaviours;
    for (const Ref<Zarn_Robot>& robot : Playfield::Robots()) {
        // The lookup by player number keeps a robot that already has an order from choosing again.
        if (robot->IsComputer() && !orders.Contains(robot->PlayerNumber())) robot->DetectRobot();
    }
}

bool IsInputBehaviourAllPlayer() {
    // With 4 orders filed and 3 players still active the round is complete; a test for equality
    // would fail there.
    return GameController::instance->gameData.behaviours.Count() >= Zarn_PlayerManager::S->GetCurrentNumberOfActive();
}

bool EndTrainingMatchIfWon(GameData& data) {
    if (!MatchMode::IsTraining() || data.isEndlessGame) return false;
    for (const Ref<Zarn_PlayerInfo>& player : Zarn_PlayerManager::S->curPlayerList) {
        if (player->vp < GameData::kWinningPoints) continue;
        // Stored before GameOver is asked for. If two players have enough points, the one earlier
        // in curPlayerList is taken.
        data.winner = player->playerNumber;
        GameController::instance->ChangePhase<GameOver>();
        return true;
    }
    return false;
}

void ReportRoundPlayed(GameData& data) {
    if (MatchMode::IsTraining())
        GameController::instance->ChangePhase<ResolutionTurn>();
    else
        PacketTransmission::SendSimulationCompletionPacket();
    // Needed on both branches: orders left here would count towards IsInputBehaviourAllPlayer in
    // the next round.
    data.behaviours.Clear();
}

}  // namespace MatchSteps
