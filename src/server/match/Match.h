// One match. The clients play it; this puts what they send into one order, and keeps them in step with barriers: each
// stage of a round ends when every player present has sent its message.
//
// Match.cpp has the stages, MatchRelays.cpp what passes between the clients, and MatchPresence.cpp who comes and goes.
#pragma once

#include <array>
#include <vector>

#include "server/core/Context.h"
#include "server/match/Seat.h"

namespace server {

class Match {
public:
    // Announces the match to its players, who must all have a session. Empty seats get computer players.
    Match(Context& context, int id, const Lineup& lineup);
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    bool IsOver() const { return stage_ == Stage::Over; }
    // Null when the account has no seat here, or has given it up.
    Seat* SeatOf(AccountId account);

    void Receive(Seat& sender, FrameReader& frame);
    void Update();

    // The player's client is not told.
    void Leave(Seat& seat);
    void LoseConnection(Seat& seat);
    void Reconnect(Seat& seat);

private:
    // Named after what the server is waiting for.
    enum class Stage { FieldReady, Placement, Orders, Simulation, Outcome, Over };

    bool IsPlayingBack() const { return stage_ == Stage::Simulation || stage_ == Stage::Outcome; }
    // Whether the seat's robot may be picking up a card, which a computer player treats otherwise: its turning into
    // one then waits, or each client would see the change at another moment.
    bool IsPlacing(const Seat& seat) const;
    void ReleaseExits();
    void SeatPlayers(const Lineup& lineup);
    void Announce();
    void Enter(Stage stage);
    void Arrive(Seat& seat, Stage stage);
    void TakeFieldReady(Seat& seat, FrameReader& frame);
    void TakeOutcome(Seat& seat, FrameReader& frame);
    // Moves on, if the players present and their arrivals allow it.
    void Advance();
    void BeginRound();
    void BeginSimulation();
    void EndRound();
    void CompareOutcomes(const Seat& host);
    void SendSnapshot();
    Bytes PlayersFrame(int nextOrderNumber) const;
    void Finish(std::optional<int> winner);
    void Tick();
    void Watch();

    void Broadcast(const Bytes& frame);
    // Null unless the sender may act for that seat: for its own, or as the host for one that nobody is at.
    Seat* ReadActingSeat(Seat& sender, FrameReader& frame);
    void TakePlacement(Seat& sender, FrameReader& frame);
    void TakeOrder(Seat& sender, FrameReader& frame);
    void TakeGesture(Seat& sender, FrameReader& frame);
    bool NeedsPlacing(const Seat& seat) const;
    bool MayPlace(const Seat& seat) const;
    void PlaceRobot(Seat& seat, int tile);
    void Order(Seat& seat, int points, const std::string& direction, BehaviourType type);
    void SupplyPlacements();
    void SupplyOrders();

    const Seat* Host() const;
    PlayerType TypeOf(const Seat& seat) const;
    void Pause(Seat& seat);
    void AskBack(Seat& seat);
    void Vacate(Seat& seat, Presence presence);
    void Expel(Seat& seat);
    void AdmitReturners();
    void TellWhoIsAway(Seat& returner);
    // Books the player's tally, with a result if the player saw the end, and lets the player go.
    Winnings Settle(Seat& seat, std::optional<int> winner = std::nullopt);

    Context& context_;
    int id_;
    MapType map_;
    std::array<Seat, kSeatCount> seats_;
    // The state after the last round that was played to its end.
    Snapshot board_;
    Stage stage_ = Stage::FieldReady;
    Instant stageStart_;
    Instant nextTick_;
    // When a player was last present.
    Instant lastAttended_;
    int orderCount_ = 0;
    // The round is being played again by a player who came back alone.
    bool isReplay_ = false;
    // A player turning into a computer player changes how a round plays out, so that waits for the round's end, or
    // for the placements' end.
    std::vector<Bytes> heldExits_;
};

}  // namespace server
