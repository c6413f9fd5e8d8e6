#pragma once

#include <array>
#include <optional>
#include <string>

#include "server/core/Context.h"
#include "server/match/Outbox.h"
#include "server/match/Snapshot.h"
#include "server/match/Tally.h"

namespace server {

// Who takes a seat, with which robot. Without an account it is a computer player.
struct Entrant {
    // Reads the robot and the skin that the client asks for. A skin that the account does not own becomes the first.
    static Entrant Read(Context& context, const Session& session, FrameReader& frame);

    AccountId account = kNoAccount;
    std::string nickname;
    RobotType robot{};
    SkinType skin{};
};

// By seat, from 0.
using Lineup = std::array<Entrant, kSeatCount>;

enum class Presence {
    Computer,
    Present,
    // The client is in the background. Its robot stands still.
    Paused,
    // The connection broke. A computer player stands in until the player is back.
    Lost,
    // For good.
    Left,
};

struct Seat {
    // What starts anew with each snapshot.
    struct Round {
        Card card = Card::NONE;
        bool hasJustReturned = false;
        std::optional<int> placedTile;
        bool hasOrder = false;
        int relayCount = 0;
        std::optional<Snapshot> outcome;
    };

    // 1 to 4.
    int number = 0;
    Entrant player;
    Presence presence = Presence::Computer;
    // Paused or lost, and waiting for the next snapshot.
    bool wantsBack = false;
    bool hasBeenAway = false;
    // At the barrier that ends the current stage.
    bool hasArrived = false;
    Round round;
    Outbox outbox;
    Tally tally;

    bool IsPresent() const { return presence == Presence::Present; }
    // Its player is there or may still come back.
    bool IsClaimed() const { return presence != Presence::Computer && presence != Presence::Left; }
};

}  // namespace server
