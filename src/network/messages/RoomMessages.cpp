// What the server says about custom rooms and invitations. Outside the lobby there is no room to tell.
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/options/LocalSettings.h"
#include "frontend/social/CustomRoomManagement.h"
#include "frontend/social/ResultPopups.h"
#include "network/Packet.h"

namespace {

// UnPack is final, so a subclass writes Tell instead and is handed a room that exists. With no
// current room the frame is not read at all, and the message has no effect.
class RoomPacket : public Packet {
    void UnPack(FrameReader& frame) final {
        if (const Ref<CustomRoomManagement> room = CustomRoomManagement::Current()) Tell(*room, frame);
    }

    virtual void Tell(CustomRoomManagement& room, FrameReader& frame) = 0;
};

// The server sends the same messages about us and about others, and the nickname tells which it
// is. Handlers use this to choose between acting for ourselves and updating another player's seat.
bool IsOwn(const std::string& nickname) {
    return nickname == Zarn_PlayerData::instance->nickName;
}

class CreateWaitingRoom : public RoomPacket {
    void Tell(CustomRoomManagement& room, FrameReader& frame) override {
        const auto result = frame.Enum<ECreateWaitingRoomResult>();
        const int roomID = frame.Int();
        Log::Info("{}", EnumName(result));
        Log::Info("Created room ID : {0}", roomID);
        // The room number is read and logged for either result, but used on success alone. Any
        // other result opens the failure window.
        if (result == ECreateWaitingRoomResult::Success) return room.SelfCreateCustomRoomUI(roomID);
        Managers::UI().ShowPopupUIAsync<CustomRoomCreateFail_Popup>();
    }
};
REGISTER_PACKET(CreateWaitingRoom);

class InviteMyWaitingRoom : public RoomPacket {
    void Tell(CustomRoomManagement& room, FrameReader& frame) override {
        const auto result = frame.Enum<EInviteMyWaitingRoomResult>();
        const std::string nickname = frame.Text();
        const int seat = frame.Int();
        Log::Info("{}", EnumName(result));
        room.ShowInviteTryResult(result, nickname, seat);
    }
};
REGISTER_PACKET(InviteMyWaitingRoom);

class InviteWaitingRoom : public RoomPacket {
    void Tell(CustomRoomManagement& room, FrameReader& frame) override {
        const std::string hostName = frame.Text();
        const std::string nickname = frame.Text();
        const int roomID = frame.Int();
        const int seat = frame.Int();
        Log::Info("InviteWaitingRoom Unpack");
        Log::Info("{} invites {} to room {}, seat {}", hostName, nickname, roomID, seat);
        // For anyone but the invited player this is news about a seat, which is marked as waiting.
        // The invitation itself is shown and its details are stored for the invited player alone.
        if (!IsOwn(nickname)) return room.SetSlotState(seat, nickname, CustomRoomSlotState::WaitPlayer);
        room.ShowInviteResponse(roomID, hostName, seat);
        Settings::SetInt(SettingKey::kCurInvitedRoomID, roomID);
        Settings::SetString(SettingKey::kCurInvitedRoomHost, hostName);
        Settings::SetInt(SettingKey::kCurInvitedRoomSeatIdx, seat);
    }
};
REGISTER_PACKET(InviteWaitingRoom);

class JoinWaitingRoom : public RoomPacket {
    void Tell(CustomRoomManagement& room, FrameReader& frame) override {
        const std::string nickname = frame.Text();
        frame.Int();  // The room.
        const int seat = frame.Int();
        const auto answer = frame.Enum<EJoinWaitingRoomResult>();
        const auto result = frame.Enum<EEnterWaitingRoomResult>();
        Log::Info("{} : {}, {}", nickname, EnumName(answer), EnumName(result));
        // We are told about our own attempt when it failed, and not when we declined, since we
        // know that already. A success shows nothing here.
        if (IsOwn(nickname)) {
            if (answer != EJoinWaitingRoomResult::Reject && IsFailure(result)) room.ShowJoinResult(result);
        } else if (answer == EJoinWaitingRoomResult::Reject) {
            // For another player the answer decides: a refusal is passed on for that seat, and Ok
            // makes the seat ready. With any other answer the seat stays as it is.
            room.OnInvitationDeclined(seat);
        } else if (answer == EJoinWaitingRoomResult::Ok) {
            room.SetSlotState(seat, nickname, CustomRoomSlotState::Ready);
        }
    }

    static bool IsFailure(EEnterWaitingRoomResult result) {
        using enum EEnterWaitingRoomResult;
        // Results not named here count as no failure and are not shown, so a new kind of failure
        // has to be added to this list.
        return result == Fail || result == HostOut || result == Timeout;
    }
};
REGISTER_PACKET(JoinWaitingRoom);

class ExitWaitingRoom : public RoomPacket {
    void Tell(CustomRoomManagement& room, FrameReader& frame) override {
        const std::string nickname = frame.Text();
        const int seat = frame.Int();
        // Our own exit closes the room for us, while another player's exit just empties that seat.
        if (IsOwn(nickname)) return room.CloseRoom();
        room.SetEmptySlotState(seat);
    }
};
REGISTER_PACKET(ExitWaitingRoom);

class CloseWaitingRoom : public RoomPacket {
    void Tell(CustomRoomManagement& room, FrameReader& /*frame*/) override { room.CloseRoom(); }
};
REGISTER_PACKET(CloseWaitingRoom);

class InfoWaitingRoom : public RoomPacket {
    void Tell(CustomRoomManagement& room, FrameReader& frame) override {
        Log::Info("InfoWaitingRoom Unpack");
        const int roomID = frame.Int();
        // Entries beyond the room's seats are left unread. If there were 4 seats, a count of 6
        // would read the first 4.
        const int count = std::min(frame.Count(), CustomRoomManagement::kSeats);
        // A copy, so a bad entry halfway through leaves the room as it was. Seats beyond the count
        // keep what they held before.
        auto seats = room.roomInfoDict;
        for (int seat = 0; seat < count; ++seat) {
            seats[seat].nickname = frame.Text();
            seats[seat].state = ReadMember<CustomRoomSlotState>(frame);
            Log::Info("slot{0} : state : {1} nickname : {2}", seat, EnumName(seats[seat].state), seats[seat].nickname);
        }
        room.roomInfoDict = seats;
        // An empty list leaves the stored room number as it is. The call below is made in either
        // case, and needs the new seats to be in place.
        if (count > 0) Settings::SetInt(SettingKey::kCustomRoomID, roomID);
        room.JoinWaitingRoom();
    }
};
REGISTER_PACKET(InfoWaitingRoom);

class StartWaitingRoom : public RoomPacket {
    void Tell(CustomRoomManagement& room, FrameReader& frame) override {
        // Stored first, so that the number is current when OnRoomStarted runs.
        Settings::SetInt(SettingKey::kCustomRoomID, frame.Int());
        room.OnRoomStarted();
    }
};
REGISTER_PACKET(StartWaitingRoom);

}  // namespace
