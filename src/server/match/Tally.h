#pragma once

#include "server/account/Account.h"
#include "wire/FrameReader.h"

namespace server {

struct Winnings {
    int gold = 0;
    int exp = 0;
};

// What one player has done in a match. Every client reports on every player; only a player's own client is believed.
class Tally {
public:
    // Takes an attack, hit, kill, victory-point or achievement report from the client of that seat.
    void Take(FrameReader& report, int seatNumber, int round);
    void EndRound(int points, bool isRobotAlive);

    // For a player who did not see the match end.
    void AddTo(Account& account, bool isWinner = false) const;
    Winnings AddWithResult(Account& account, bool isWinner, const Settings& settings) const;

private:
    void TakeAchievement(int id, int round);
    void Count(Counter counter, int round);

    Counters counters_;
    int points_ = 0;
};

}  // namespace server
