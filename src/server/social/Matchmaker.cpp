/*
 * Gathers lone players in order of arrival and hands them to Matches as one lineup. Enqueue
 * appends and calls Update, which starts a match at once when the queue is full; the waiting time
 * is tested in Update too, so it must also be called regularly. When a player joins or leaves,
 * SendCount tells those waiting how many they are.
 */
#include "server/social/Matchmaker.h"

namespace server {

using enum EPacketType;

Matchmaker::Matchmaker(Context& context, Matches& matches, Rooms& rooms)
    : context_(context), matches_(matches), rooms_(rooms) {
    context.router.On(MatchingRequestPacket, Access::OutsideMatch, this, &Matchmaker::Enqueue);
    context.router.On(CancelSearchingEnemyPlayerPacket, Access::SignedIn, this, &Matchmaker::Cancel);
}

void Matchmaker::Update() {
    if (queue_.empty()) return;
    const Seconds waited = context_.clock.Now() - queue_.front().since;
    // The front has waited longest. Calling Update after each push keeps the queue from outgrowing
    // the seats of the lineup.
    if (queue_.size() < kSeatCount && waited < context_.settings.waits.matching) return;
    Lineup lineup;
    for (size_t seat = 0; seat < queue_.size(); ++seat) lineup[seat] = queue_[seat].entrant;
    queue_.clear();
    matches_.Start(lineup);
}

void Matchmaker::Withdraw(Session& session) {
    rooms_.Withdraw(session);
    if (std::erase_if(queue_, [&](const Waiter& waiter) { return waiter.entrant.account == session.account; }) > 0) {
        session.place = Place::Lobby;
        SendCount();
    }
}

void Matchmaker::Enqueue(Session& session, FrameReader& frame) {
    const Entrant entrant = Entrant::Read(context_, session, frame);
    // Asking again must not queue a player twice; it sends them to the back with a new waiting
    // time.
    Withdraw(session);
    if (!matches_.HasBattery(session)) return session.Send(CancelSearchingEnemyPlayerPacket);
    session.place = Place::Queue;
    queue_.push_back({entrant, context_.clock.Now()});
    SendCount();
    Update();
}

void Matchmaker::Cancel(Session& session) {
    // The cancel crossed the match's announcement.
    if (session.place == Place::Match) return matches_.Exit(session);
    Withdraw(session);
    session.Send(CancelSearchingEnemyPlayerPacket);
}

void Matchmaker::SendCount() {
    for (const Waiter& waiter : queue_) {
        if (const Session* session = context_.sessions.OfAccount(waiter.entrant.account)) {
            session->Send(WaitingPlayerCountPacket, static_cast<int>(queue_.size()));
        }
    }
}

}  // namespace server
