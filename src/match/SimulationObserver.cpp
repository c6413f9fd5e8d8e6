/*
 * Keeps one bit per seat for the robots that are acting, and answers the waiting phases from these
 * bits, the robots' state machines and a search for time bombs. Each OnBehaviorFlag needs an
 * OffBehaviorFlag with the same number, or IsAllRobotBehaviourFlagOff stays false.
 */
#include "match/SimulationObserver.h"

#include <algorithm>
#include <bit>

#include "engine/content/Description.h"
#include "engine/scene/Scenes.h"
#include "match/Zarn_PlayerManager.h"
#include "robots/Zarn_Robot.h"
#include "robots/fsm/StateMachine.h"
#include "robots/modules/Zarn_TimeBomb.h"

namespace {

// Player 3 gives 1 << 2, which is 4. A number outside the seats gives 0, so setting or clearing it
// changes no bit, and no shift by a negative amount can occur.
unsigned BitOf(int playerNumber) {
    return playerNumber >= 1 && playerNumber <= Zarn_PlayerManager::kSeats ? 1U << (playerNumber - 1) : 0;
}

}  // namespace

REGISTER_TYPE(SimulationObserver, Component);

void SimulationObserver::OnWake() {
    Instance = this;
}

void SimulationObserver::OnBehaviorFlag(int playerNum) {
    playerInAction = playerNum;
    behaviorFlag |= BitOf(playerNum);
}

void SimulationObserver::OffBehaviorFlag(int playerNum) {
    // If player 1 starts, then player 2, and 1 ends first, the mark stays with 2.
    if (playerInAction == playerNum) playerInAction = 0;
    behaviorFlag &= ~BitOf(playerNum);
}

bool SimulationObserver::IsRobotBehaviourFlagOff(int playerNumber) const {
    return (behaviorFlag & BitOf(playerNumber)) == 0;
}

bool SimulationObserver::IsAllRobotIdleState() const {
    return std::ranges::all_of(Zarn_PlayerManager::S->curPlayerList, [](const Ref<Zarn_PlayerInfo>& player) {
        const Ref<Zarn_Robot> robot = player->GetRobot();
        // A player without a robot does not hold up the wait, but a robot without a state machine
        // does.
        return !robot || (robot->fsm && robot->fsm->IsIdle());
    });
}

bool SimulationObserver::IsAllTimeBombPlayEnd() const {
    return std::ranges::none_of(Scenes::FindAll<Zarn_TimeBomb>(),
                                [](const Ref<Zarn_TimeBomb>& bomb) { return bomb->isPlaying; });
}

Ref<Zarn_PlayerInfo> SimulationObserver::GetCurrentBehaviourRobotOwnerPlayer() const {
    // A flag value of 4 has its single bit at position 2, hence player 3. With no bit or several
    // set there is no one answer, and the result is null.
    if (std::has_single_bit(behaviorFlag)) {
        return Zarn_PlayerManager::S->GetPlayerByPlayerNumber(std::countr_zero(behaviorFlag) + 1);
    }
    Log::Warning("GetCurrentBehaviourRobotOwnerPlayer Error1");
    Log::Warning("GetCurrentBehaviourRobotOwnerPlayer Error2");
    return nullptr;
}
