#pragma once

#include <vector>

#include "server/match/Matches.h"
#include "server/social/Rooms.h"

namespace server {

// The queue for a match against whoever else is waiting. It starts when it is full, or when the first has waited long
// enough.
class Matchmaker {
public:
    Matchmaker(Context& context, Matches& matches, Rooms& rooms);

    void Update();
    // Takes the player out of the queue and out of any room.
    void Withdraw(Session& session);

private:
    struct Waiter {
        Entrant entrant;
        Instant since;
    };

    void Enqueue(Session& session, FrameReader& frame);
    void Cancel(Session& session);
    void SendCount();

    Context& context_;
    Matches& matches_;
    Rooms& rooms_;
    std::vector<Waiter> queue_;
};

}  // namespace server
