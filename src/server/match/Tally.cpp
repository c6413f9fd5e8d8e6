#include "server/match/Tally.h"

#include <algorithm>

namespace server {
namespace {

using enum EPacketType;

// An achievement report names a counter by its position plus this.
constexpr int kFirstReportId = 2000004;
// More than a round has room for; it bounds what a forged report can gain.
constexpr int kMostPerRound = 8;

// These are reported on reaching the winning points, which can still be lost again in that round.
bool NeedsWin(Counter counter) {
    return counter == Counter::PeaceWin || counter == Counter::NoDeathWin || counter == Counter::AllEnemyKillWin ||
           counter == Counter::Hologram;
}

// The client repeats these for as long as they hold.
bool CountsOncePerMatch(Counter counter) {
    return counter <= Counter::AllModule || NeedsWin(counter);
}

}  // namespace

void Tally::Take(FrameReader& report, int seatNumber, int round) {
    if (report.Type() == AchievementProgressPacket) {
        const int id = report.Int();
        if (report.Int() == seatNumber) TakeAchievement(id, round);
        return;
    }
    report.OrderNumber();
    if (report.Type() == KillPacket) report.Int();  // The round.
    if (report.Int() != seatNumber) return;
    switch (report.Type()) {
        case AttackPacket: Count(Counter::AttackTry, round); break;
        case AttackSuccessPacket: Count(Counter::AttackSuccess, round); break;
        case KillPacket:
            Count(Counter::KillCount, round);
            if (points_ < kMostPerRound * round) ++points_;
            break;
        case VictoryPointPacket: {
            // A new total: one more for a coin, or one less for dying in sudden death.
            const int points = report.Int();
            if (points > points_) Count(Counter::VictoryCoin, round);
            points_ = points;
            break;
        }
        default: break;
    }
}

void Tally::EndRound(int points, bool isRobotAlive) {
    points_ = points;
    if (!isRobotAlive) ++counters_[Counter::Dead];
}

void Tally::AddTo(Account& account, bool isWinner) const {
    for (int position = 0; position < kCounterCount; ++position) {
        const auto counter = static_cast<Counter>(position);
        if (isWinner || !NeedsWin(counter)) account.Count(counter, counters_[counter]);
    }
}

Winnings Tally::AddWithResult(Account& account, bool isWinner, const Settings& settings) const {
    const Settings::Rewards& rewards = settings.rewards;
    // The same sum as the result screen's.
    const int gold = counters_[Counter::VictoryCoin] * rewards.goldPerCoin +
                     counters_[Counter::KillCount] * rewards.goldPerKill +
                     (isWinner ? rewards.winGold : rewards.lossGold);
    AddTo(account, isWinner);
    account.Count(Counter::GamePlay, 1);
    account.Count(Counter::VictoryCount, isWinner ? 1 : 0);
    account.Count(Counter::EarnGold, gold);
    account.Grant({.gold = gold});
    return {gold, account.AddExp(isWinner ? rewards.winExp : rewards.lossExp, settings.levels)};
}

void Tally::TakeAchievement(int id, int round) {
    // The counters on either side of these are the server's own.
    if (id < kFirstReportId + static_cast<int>(Counter::AllEnemyKillOneGame) ||
        id > kFirstReportId + static_cast<int>(Counter::Emp)) {
        return;
    }
    const auto counter = static_cast<Counter>(id - kFirstReportId);
    if (counters_[counter] == 0 || !CountsOncePerMatch(counter)) Count(counter, round);
}

void Tally::Count(Counter counter, int round) {
    counters_[counter] = std::min(counters_[counter] + 1, kMostPerRound * round);
}

}  // namespace server
