/*
 * Keeps the running matches and brings each client message to the match where the sender's account
 * has a seat. WithSeat is the common path: Receive, Leave, LoseConnection and Reconnect all look
 * up the seat through it and differ in what they then call on the match. Start charges the players
 * and adds a match, and Update drops the matches that are over before it updates the rest.
 */
#include "server/match/Matches.h"

#include "server/account/AccountStore.h"
#include "server/core/Log.h"

namespace server {
namespace {

using enum EPacketType;

// PlayerExitPacket is not listed because it has a handler of its own, which answers even when
// there is no seat.
constexpr EPacketType kMatchMessages[] = {
    FieldReadyCompletionPacket,
    CharacterPositionPacket,
    CharacterPositionSettingCompletionPacket,
    BehaviorOrderPacket,
    BehaviorOrderCompletionPacket,
    VictoryPointPacket,
    SimulationCompletionPacket,
    ModuleActivePacket,
    ModuleUnActivePacket,
    TotalTurnOverPacket,
    MobileActivePacket,
    MobileUnActivePacket,
    AchievementProgressPacket,
    AttackPacket,
    AttackSuccessPacket,
    KillPacket,
    UseEmoticonPacket,
};

}  // namespace

Matches::Matches(Context& context) : context_(context) {
    for (EPacketType type : kMatchMessages) context.router.On(type, Access::SignedIn, this, &Matches::Receive);
    context.router.On(PlayerExitPacket, Access::SignedIn, this, &Matches::Exit);
}

bool Matches::HasBattery(const Session& session) {
    return context_.accounts.Load(session.account).balance.battery > 0;
}

void Matches::Start(const Lineup& lineup) {
    for (const Entrant& entrant : lineup) {
        Session* session = context_.sessions.OfAccount(entrant.account);
        if (!session) continue;
        session->owesBatteryReport = true;
        try {
            context_.accounts.Change(entrant.account, [](Account& account) { account.Pay(EAssetsType::Battery, 1); });
        } catch (const DatabaseError& error) {
            // A payment that fails is logged and the match starts all the same, so one player's
            // account cannot hold up the others.
            Log::Error("{} plays without paying a battery: {}", entrant.nickname, error.what());
        }
    }
    matches_.emplace_back(context_, ++lastId_, lineup);
}

void Matches::Update() {
    // Finished matches are removed here and not where they end, so a match that ends while it
    // handles a message stays valid until that call has returned.
    matches_.remove_if(std::mem_fn(&Match::IsOver));
    for (Match& match : matches_) match.Update();
}

bool Matches::Leave(AccountId account) {
    return WithSeat(account, &Match::Leave);
}

bool Matches::LoseConnection(AccountId account) {
    return WithSeat(account, &Match::LoseConnection);
}

bool Matches::Reconnect(AccountId account) {
    return WithSeat(account, &Match::Reconnect);
}

void Matches::Exit(Session& session) {
    Leave(session.account);
    session.Send(MoveLobbyPacket);
}

void Matches::Receive(Session& session, FrameReader& frame) {
    const bool hasSeat = WithSeat(session.account, [&](Match& match, Seat& seat) { match.Receive(seat, frame); });
    // The match ended while the client was in the background.
    if (!hasSeat && frame.Type() == MobileActivePacket) session.Send(MoveLobbyPacket);
}

// SeatOf gives null for a seat that was given up, so a player who left one match is found in a
// later one. The search stops at the first match with a seat.
bool Matches::WithSeat(AccountId account, const std::function<void(Match&, Seat&)>& action) {
    for (Match& match : matches_) {
        if (Seat* seat = match.SeatOf(account)) {
            action(match, *seat);
            return true;
        }
    }
    return false;
}

}  // namespace server
