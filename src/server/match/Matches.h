#pragma once

#include <list>

#include "server/match/Match.h"

namespace server {

// The matches being played.
class Matches {
public:
    explicit Matches(Context& context);

    bool HasBattery(const Session& session);
    // Takes a battery from each player.
    void Start(const Lineup& lineup);
    void Update();

    // Each does nothing, and gives false, for an account without a seat.
    bool Leave(AccountId account);
    bool LoseConnection(AccountId account);
    bool Reconnect(AccountId account);

    // Gives up the seat, if there is one, and sends the client to the lobby.
    void Exit(Session& session);

private:
    void Receive(Session& session, FrameReader& frame);
    bool WithSeat(AccountId account, const std::function<void(Match&, Seat&)>& action);

    Context& context_;
    std::list<Match> matches_;
    int lastId_ = 0;
};

}  // namespace server
