#pragma once

#include <array>
#include <list>
#include <optional>

#include "server/match/Matches.h"
#include "server/social/FriendStore.h"

namespace server {

// The rooms in which friends gather for a match. A player is in at most one, as a member or as invited. Which room and
// seat that is, the server knows itself: what a client names is only compared with it.
class Rooms {
public:
    Rooms(Context& context, FriendStore& friends, Matches& matches);

    void Update();
    // Takes the player out of a room, or turns an invitation down. The others in the room are told.
    void Withdraw(Session& session);

private:
    struct Slot {
        int index = 0;
        CustomRoomSlotState state = CustomRoomSlotState::Empty;
        Entrant player;
        Instant invitationEnd;
        // The member's client has loaded the game scene.
        bool isLoaded = false;

        bool IsMember() const { return state == CustomRoomSlotState::Ready || state == CustomRoomSlotState::Host; }
        bool IsInvited() const { return state == CustomRoomSlotState::WaitPlayer; }
    };

    struct Room {
        int id = 0;
        // The host's comes first.
        std::array<Slot, kSeatCount> slots;
        // Set once the host has started the match.
        std::optional<Instant> loadingEnd;
    };

    struct Position {
        Room* room = nullptr;
        Slot* slot = nullptr;
    };

    void Create(Session& session, FrameReader& frame);
    void Invite(Session& session, FrameReader& frame);
    void Answer(Session& session, FrameReader& frame);
    void Exit(Session& session, FrameReader& frame);
    void Start(Session& session, FrameReader& frame);
    void TakeLoaded(Session& session, FrameReader& frame);

    Position Find(AccountId account);
    // Null unless the account is the host of a room that has not been started.
    Room* HostedBy(AccountId account);
    EInviteMyWaitingRoomResult CheckInvitation(const Room& room, int seat, AccountId guest);
    void Join(Room& room, Slot& slot, Session& session);
    void EndInvitation(Room& room, Slot& slot, EEnterWaitingRoomResult reason);
    void Tell(const Slot& slot, const Bytes& frame);
    void Tell(const Room& room, const Bytes& frame);
    void Clear(Slot& slot);
    void Close(Room& room);
    void LaunchIfDue(Room& room);

    Context& context_;
    FriendStore& friends_;
    Matches& matches_;
    std::list<Room> rooms_;
    int lastId_ = 0;
};

}  // namespace server
