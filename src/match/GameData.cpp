/*
 * Picks the computer players' move length, fixed at 2 until the tutorial is done, and empties the
 * stored snapshot together with its tile-frame flag.
 */
#include "match/GameData.h"

#include "engine/core/Random.h"
#include "foundation/options/MatchMode.h"

int GameData::KillbotBehaviourPoints() const {
    constexpr int kShortMove = 2;
    constexpr int kLongMove = 3;
    return MatchMode::IsTutorialDone() ? Random::Rules().Range(kShortMove, kLongMove + 1) : kShortMove;
}

void GameData::DropSnapshot() {
    tileDatas.clear();
    robotDatas.clear();
    playerDatas.clear();
    hasTileFrame = false;
}
