/*
 * Runs the rooms in which a host gathers friends for a match. A seat goes from empty to invited to
 * ready, and Start sets loadingEnd, which closes the room to invitations; then the clients report
 * themselves loaded and LaunchIfDue turns the loaded seats into a lineup. Update ends overdue
 * invitations and loading, so it must be called regularly. Withdraw takes a player out at whatever
 * stage, and Clear sends the sessions of members back to the lobby.
 */
#include "server/social/Rooms.h"

#include <algorithm>

#include "server/account/AccountStore.h"
#include "server/social/Friends.h"

namespace server {

using enum EPacketType;

Rooms::Rooms(Context& context, FriendStore& friends, Matches& matches)
    : context_(context), friends_(friends), matches_(matches) {
    Router& router = context.router;
    router.On(CreateWaitingRoom, Access::OutsideMatch, this, &Rooms::Create);
    router.On(InviteMyWaitingRoom, Access::OutsideMatch, this, &Rooms::Invite);
    router.On(JoinWaitingRoom, Access::OutsideMatch, this, &Rooms::Answer);
    router.On(ExitWaitingRoom, Access::OutsideMatch, this, &Rooms::Exit);
    router.On(StartWaitingRoom, Access::OutsideMatch, this, &Rooms::Start);
    router.On(ReadyToWaitingRoom, Access::OutsideMatch, this, &Rooms::TakeLoaded);
}

void Rooms::Update() {
    // LaunchIfDue may erase this room, so the iterator has moved on before; erasing from the list
    // leaves the others valid.
    for (auto next = rooms_.begin(); next != rooms_.end();) {
        Room& room = *next++;
        for (Slot& slot : room.slots) {
            if (slot.IsInvited() && context_.clock.Now() >= slot.invitationEnd) {
                EndInvitation(room, slot, EEnterWaitingRoomResult::Timeout);
            }
        }
        LaunchIfDue(room);
    }
}

void Rooms::Withdraw(Session& session) {
    const auto [room, slot] = Find(session.account);
    if (!room) return;
    // An invited player holds a seat without being a member, so only the invitation ends and their
    // place is left alone.
    if (slot->IsInvited()) return EndInvitation(*room, *slot, EEnterWaitingRoomResult::Fail);
    Clear(*slot);
    // While loading, even the host can go without closing the room. If the one who leaves was the
    // last not loaded, the others start now.
    if (room->loadingEnd) {
        LaunchIfDue(*room);
    } else if (slot->index == 0) {
        Close(*room);
    } else {
        Tell(*room, MakeFrame(ExitWaitingRoom, session.nickname, slot->index));
    }
}

void Rooms::Create(Session& session, FrameReader& frame) {
    const Entrant host = Entrant::Read(context_, session, frame);
    if (session.place == Place::Queue) return session.Send(CreateWaitingRoom, ECreateWaitingRoomResult::Error, 0);
    Withdraw(session);
    Room& room = rooms_.emplace_back();
    room.id = ++lastId_;
    for (int index = 0; index < kSeatCount; ++index) room.slots[index].index = index;
    room.slots[0].state = CustomRoomSlotState::Host;
    room.slots[0].player = host;
    session.place = Place::Room;
    session.Send(CreateWaitingRoom, ECreateWaitingRoomResult::Success, room.id);
}

void Rooms::Invite(Session& session, FrameReader& frame) {
    const std::string nickname = ReadNickname(frame);
    const int seat = frame.Int(0, kSeatCount - 1);
    Room* room = HostedBy(session.account);
    if (!room) return;
    const AccountId guestId = context_.accounts.FindByNickname(nickname);
    const EInviteMyWaitingRoomResult result = CheckInvitation(*room, seat, guestId);
    session.Send(InviteMyWaitingRoom, result, nickname, seat);
    if (result != EInviteMyWaitingRoomResult::Success) return;

    const Session& guest = *context_.sessions.OfAccount(guestId);
    Slot& slot = room->slots[seat];
    slot.state = CustomRoomSlotState::WaitPlayer;
    // Enough to find and name the guest; the rest of the entrant comes with the answer.
    slot.player = {guestId, guest.nickname};
    slot.invitationEnd = context_.clock.Now() + context_.settings.waits.invitation;
    const Bytes invitation = MakeFrame(InviteWaitingRoom, session.nickname, guest.nickname, room->id, seat);
    guest.Send(invitation);
    Tell(*room, invitation);
}

EInviteMyWaitingRoomResult Rooms::CheckInvitation(const Room& room, int seat, AccountId guest) {
    using enum EInviteMyWaitingRoomResult;
    // Friendship comes first, so for a stranger the result does not tell whether they are online.
    if (!friends_.AreFriends(room.slots[0].player.account, guest)) return NotExist;
    const Session* session = context_.sessions.OfAccount(guest);
    if (!session) return ExitGame;
    const Position position = Find(guest);
    if (position.room == &room) return position.slot->IsMember() ? AlreadyEnter : AlreadyInvite;
    if (position.room || session->place != Place::Lobby) return AlreadyPlayUser;
    // A seat held by someone else also gives AlreadyInvite, the host's seat 0 included.
    return room.slots[seat].state == CustomRoomSlotState::Empty ? Success : AlreadyInvite;
}

void Rooms::Answer(Session& session, FrameReader& frame) {
    const int roomId = frame.Int();
    const int seat = frame.Int();
    const auto answer = frame.Enum(EJoinWaitingRoomResult::Ok, EJoinWaitingRoomResult::Reject);
    const Entrant guest = Entrant::Read(context_, session, frame);
    const auto [room, slot] = Find(session.account);
    if (room && room->id == roomId) {
        if (!slot->IsInvited()) return;
        if (answer == EJoinWaitingRoomResult::Reject) return EndInvitation(*room, *slot, EEnterWaitingRoomResult::Fail);
        slot->player = guest;
        return Join(*room, *slot, session);
    }
    if (answer == EJoinWaitingRoomResult::Reject) return;
    // Too late to join: an expired invitation to a standing room says Timeout, a closed or
    // launched room HostOut.
    const bool isOpen = std::any_of(rooms_.begin(), rooms_.end(), [&](const Room& each) { return each.id == roomId; });
    session.Send(JoinWaitingRoom, session.nickname, roomId, seat, answer,
                 isOpen ? EEnterWaitingRoomResult::Timeout : EEnterWaitingRoomResult::HostOut);
}

void Rooms::Join(Room& room, Slot& slot, Session& session) {
    // Sent before the slot turns Ready, so the newcomer is not among those told; they get the
    // whole room below, themselves included.
    Tell(room, MakeFrame(JoinWaitingRoom, session.nickname, room.id, slot.index, EJoinWaitingRoomResult::Ok,
                         EEnterWaitingRoomResult::Success));
    slot.state = CustomRoomSlotState::Ready;
    session.place = Place::Room;
    FrameWriter frame(InfoWaitingRoom);
    frame.Add(room.id, kSeatCount);
    for (const Slot& each : room.slots) {
        frame.Add(each.state == CustomRoomSlotState::Empty ? "-" : each.player.nickname, each.state);
    }
    session.Send(frame.Finish());
}

void Rooms::Exit(Session& session, FrameReader& frame) {
    frame.Int();  // The room.
    const int seat = frame.Int();
    Withdraw(session);
    // Also without a room: only this closes the client's window.
    session.Send(ExitWaitingRoom, session.nickname, seat);
}

void Rooms::Start(Session& session, FrameReader& frame) {
    const int roomId = frame.Int();
    Room* room = HostedBy(session.account);
    if (!room || room->id != roomId) return;
    // Open invitations end before the loading starts, so the launch waits for members alone and
    // nobody joins a loading room.
    for (Slot& slot : room->slots) {
        if (slot.IsInvited()) EndInvitation(*room, slot, EEnterWaitingRoomResult::Timeout);
    }
    // From here HostedBy finds nothing, so a second start cannot move the deadline.
    room->loadingEnd = context_.clock.Now() + context_.settings.waits.roomStart;
    Tell(*room, MakeFrame(StartWaitingRoom, room->id));
}

void Rooms::TakeLoaded(Session& session, FrameReader& frame) {
    const int roomId = frame.Int();
    const auto [room, slot] = Find(session.account);
    if (!room || room->id != roomId || !room->loadingEnd || !matches_.HasBattery(session)) {
        // This may close or launch the room, so neither room nor slot may be used after it.
        Withdraw(session);
        return session.Send(CancelSearchingEnemyPlayerPacket);
    }
    slot->isLoaded = true;
    const auto loaded = std::count_if(room->slots.begin(), room->slots.end(), std::mem_fn(&Slot::isLoaded));
    for (const Slot& each : room->slots) {
        if (each.isLoaded) Tell(each, MakeFrame(WaitingPlayerCountPacket, static_cast<int>(loaded)));
    }
    LaunchIfDue(*room);
}

// Invited players are found too. An account has at most one slot, as Create withdraws first and
// CheckInvitation turns down whoever already has one.
Rooms::Position Rooms::Find(AccountId account) {
    for (Room& room : rooms_) {
        for (Slot& slot : room.slots) {
            if (slot.state != CustomRoomSlotState::Empty && slot.player.account == account) return {&room, &slot};
        }
    }
    return {};
}

Rooms::Room* Rooms::HostedBy(AccountId account) {
    const auto [room, slot] = Find(account);
    return room && slot->state == CustomRoomSlotState::Host && !room->loadingEnd ? room : nullptr;
}

void Rooms::EndInvitation(Room& room, Slot& slot, EEnterWaitingRoomResult reason) {
    // The frame needs the nickname that Clear wipes.
    Tell(room,
         MakeFrame(JoinWaitingRoom, slot.player.nickname, room.id, slot.index, EJoinWaitingRoomResult::Reject, reason));
    Clear(slot);
}

void Rooms::Tell(const Slot& slot, const Bytes& frame) {
    if (const Session* session = context_.sessions.OfAccount(slot.player.account)) session->Send(frame);
}

void Rooms::Tell(const Room& room, const Bytes& frame) {
    for (const Slot& slot : room.slots) {
        if (slot.IsMember()) Tell(slot, frame);
    }
}

void Rooms::Clear(Slot& slot) {
    Session* session = context_.sessions.OfAccount(slot.player.account);
    // The room never changed the place of an invited guest, so it does not reset it.
    if (session && slot.IsMember()) session->place = Place::Lobby;
    slot = {slot.index};
}

void Rooms::Close(Room& room) {
    // Tell goes by the slots, so it must come before they are cleared.
    Tell(room, MakeFrame(CloseWaitingRoom));
    for (Slot& slot : room.slots) Clear(slot);
    // The id is copied because the room is destroyed during the call; callers must not touch their
    // reference afterwards.
    rooms_.remove_if([id = room.id](const Room& each) { return each.id == id; });
}

void Rooms::LaunchIfDue(Room& room) {
    if (!room.loadingEnd) return;
    const auto isLoading = [](const Slot& slot) { return slot.IsMember() && !slot.isLoaded; };
    if (std::any_of(room.slots.begin(), room.slots.end(), isLoading) && context_.clock.Now() < *room.loadingEnd) return;
    Lineup lineup;
    bool hasPlayers = false;
    for (Slot& slot : room.slots) {
        if (!slot.isLoaded) continue;
        lineup[slot.index] = slot.player;
        hasPlayers = true;
        // Cleared before Close, so players who go into the match get no CloseWaitingRoom. With
        // three members and two loaded at the deadline, the two keep their seats in the lineup and
        // the third is sent back to the lobby.
        Clear(slot);
    }
    Close(room);
    // Nobody is left when all have gone or none loaded in time.
    if (hasPlayers) matches_.Start(lineup);
}

}  // namespace server
