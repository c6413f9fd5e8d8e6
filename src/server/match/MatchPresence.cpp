// A player who is away is sent nothing, and comes back with the next snapshot.
#include <algorithm>

#include "server/account/AccountStore.h"
#include "server/core/Log.h"
#include "server/match/Match.h"

namespace server {
namespace {

using enum EPacketType;

// The flag follows the presence at the time of the call, so Vacate has to set the new presence
// before it asks for this frame.
Bytes ExitFrame(const Seat& seat) {
    const bool isSocketError = seat.presence == Presence::Lost;
    return MakeFrame(PlayerExitPacket, seat.number, isSocketError);
}

}  // namespace

// The first present seat in seat order, worked out anew on each call, so a change of presence can
// move the role. With player 1 lost, player 2 paused and player 3 present, the host is player 3.
const Seat* Match::Host() const {
    const auto found = std::find_if(seats_.begin(), seats_.end(), std::mem_fn(&Seat::IsPresent));
    return found == seats_.end() ? nullptr : &*found;
}

PlayerType Match::TypeOf(const Seat& seat) const {
    if (&seat == Host()) return PlayerType::HOSTPLAYER;
    return seat.IsPresent() || seat.presence == Presence::Paused ? PlayerType::PLAYER : PlayerType::AI;
}

void Match::Pause(Seat& seat) {
    // A player who is already away and goes to the background again drops a pending return here.
    seat.wantsBack = false;
    if (!seat.IsPresent()) return;
    seat.presence = Presence::Paused;
    seat.hasBeenAway = true;
    Broadcast(NumberedFrame(MobileUnActivePacket, seat.number));
    // This may have been the last player that the barrier was waiting for.
    Advance();
}

void Match::AskBack(Seat& seat) {
    if (seat.IsPresent()) return;
    seat.wantsBack = true;
    Advance();
}

void Match::Leave(Seat& seat) {
    Vacate(seat, Presence::Left);
    Advance();
}

void Match::LoseConnection(Seat& seat) {
    Vacate(seat, Presence::Lost);
    Advance();
}

void Match::Reconnect(Seat& seat) {
    seat.outbox.SendNow(NumberedFrame(ReconnectBattlingRoomPacket));
    AskBack(seat);
}

void Match::Expel(Seat& seat) {
    constexpr const char* kStageNames[] = {"set-up", "placement", "orders", "playback", "snapshot"};
    // The names are indexed by Stage in its declared order and there is none for Over, so this
    // must not be called once the match has ended.
    Log::Warning("Match {}, round {}: player {} holds up the {} and is sent to the lobby", id_, board_.round + 1,
                 seat.number, kStageNames[static_cast<int>(stage_)]);
    ++context_.statistics.stalls;
    Vacate(seat, Presence::Left);
    seat.outbox.SendNow(MakeFrame(MoveLobbyPacket));
}

void Match::Vacate(Seat& seat, Presence presence) {
    const bool isNews = seat.presence != Presence::Lost;
    // The next host must learn at once that the placements are now its own.
    const bool wasHost = &seat == Host();
    // Has to come after the two checks above, which need the old presence: from here on Host()
    // passes over this seat. The exit of a lost player has been told already, so going from lost
    // to left is no news.
    seat.presence = presence;
    seat.wantsBack = false;
    seat.hasBeenAway = true;
    if (isNews && (IsPlayingBack() || (!wasHost && IsPlacing(seat)))) {
        heldExits_.push_back(ExitFrame(seat));
    } else if (isNews) {
        Broadcast(ExitFrame(seat));
    }
    // A lost player may still come back and so keeps the tally open; only leaving for good books
    // it.
    if (presence == Presence::Left) Settle(seat);
}

bool Match::IsPlacing(const Seat& seat) const {
    // A robot that is still to be placed is placed by the host, after the exit.
    return stage_ == Stage::Placement && !NeedsPlacing(seat);
}

void Match::AdmitReturners() {
    // All returns are announced before anyone is marked present, since Broadcast reaches present
    // seats alone. In a single loop, the first returner would also be sent the notice about the
    // second.
    for (const Seat& seat : seats_) {
        if (!seat.wantsBack) continue;
        const bool wasPaused = seat.presence == Presence::Paused;
        Broadcast(NumberedFrame(wasPaused ? MobileActivePacket : ReConnectionPacket, seat.number));
    }
    for (Seat& seat : seats_) {
        if (!seat.wantsBack) continue;
        seat.wantsBack = false;
        seat.presence = Presence::Present;
        seat.round.hasJustReturned = true;
    }
}

void Match::TellWhoIsAway(Seat& returner) {
    for (const Seat& seat : seats_) {
        if (&seat == &returner || !seat.hasBeenAway) continue;
        switch (seat.presence) {
            // The returner may have seen this one go and missed its return.
            case Presence::Present: returner.outbox.Post(NumberedFrame(MobileActivePacket, seat.number)); break;
            case Presence::Paused: returner.outbox.Post(NumberedFrame(MobileUnActivePacket, seat.number)); break;
            default: returner.outbox.Post(ExitFrame(seat));
        }
    }
}

Winnings Match::Settle(Seat& seat, std::optional<int> winner) {
    if (Session* session = context_.sessions.OfAccount(seat.player.account)) session->place = Place::AfterMatch;
    Winnings winnings;
    try {
        context_.accounts.Change(seat.player.account, [&](Account& account) {
            if (winner) {
                winnings = seat.tally.AddWithResult(account, *winner == seat.number, context_.settings);
            } else {
                seat.tally.AddTo(account);
            }
        });
    } catch (const DatabaseError& error) {
        // The match must still end for the others.
        Log::Error("Match {}: the result of player {} is lost: {}", id_, seat.number, error.what());
        // The change may have filled in the winnings before the store failed, so they are dropped
        // rather than reported.
        return {};
    }
    return winnings;
}

}  // namespace server
