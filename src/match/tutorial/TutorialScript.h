// What happens in each of the tutorial's five rounds on Rome. The computer players are not scripted: they choose as
// they always do, and the start tiles, their one hit and these targets lead them through the same story every time.
#pragma once

#include <array>

#include "wire/GameTypes.h"

namespace TutorialScript {

// Before any explanation.
constexpr int kNoExplanation = -1;

// Tiles are board indices, with 0 for none. Explanations are given as the last index into TutorialData::datas to show.
struct Round {
    int moduleTile = 0;
    int kitTile = 0;
    int coinTile = 0;
    // None leaves only the cards.
    BehaviourType offered = BehaviourType::Move;
    int targetTile = 0;
    bool firesBallista = false;

    int beforePlacing = kNoExplanation;
    int beforeChoosing = kNoExplanation;
    int afterActing = kNoExplanation;
    // Comes with the alarm and the banner.
    int beforeBallista = kNoExplanation;
};

// clang-format off
constexpr std::array<Round, 5> kRounds{{
    // Drive between the two rivals, for the card.
    {.moduleTile = 40, .offered = BehaviourType::Move, .targetTile = 40, .beforePlacing = 0, .beforeChoosing = 1},
    // Destroy the right one with it, and take a hit from the left one.
    {.kitTile = 49, .offered = BehaviourType::None, .targetTile = 41, .beforeChoosing = 6, .afterActing = 8},
    // Step onto the kit, and so out of the ballista's lane.
    {.offered = BehaviourType::Move, .targetTile = 49, .firesBallista = true,
     .beforeChoosing = 9, .beforeBallista = 11},
    // The left one dodges, and pushes the player onto a coin tile.
    {.offered = BehaviourType::Attack, .targetTile = 39, .firesBallista = true,
     .beforeChoosing = 12, .afterActing = 14},
    // Destroy it, and collect the coin: three points.
    {.coinTile = 58, .offered = BehaviourType::Attack, .targetTile = 49, .firesBallista = true, .beforeChoosing = 18},
}};
// clang-format on

constexpr int kLastRound = static_cast<int>(kRounds.size());
constexpr int kPlayer = 1;
constexpr int kPlayerCount = 3;
constexpr Card kCard = Card::DOUBLEATTACK;
// Of a seat's three.
constexpr int kStartTile = 2;
constexpr int kRivalsHitCount = 1;
constexpr int kBallistaLane = 3;

// Rounds count from 1.
constexpr const Round& Of(int round) {
    return kRounds.at(round - 1);
}

}  // namespace TutorialScript
