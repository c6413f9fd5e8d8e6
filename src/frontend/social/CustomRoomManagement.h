// The lobby's picture of the room that the player is in. The server owns the room: the requests here only ask, and the
// server's messages change the seats. The seat records are kept with or without a window, which draws them as it opens.
#pragma once

#include <array>
#include <string>

#include "foundation/Common.h"
#include "foundation/Define.h"

class CustomRoom_Popup;

class CustomRoomManagement : public Component {
public:
    static constexpr int kSeats = 4;
    static constexpr int kHostSeat = 0;
    static constexpr int kNoSeat = -1;

    // Empty outside the lobby, and until the lobby has gone online.
    static Ref<CustomRoomManagement> Current();
    static bool IsSeat(int number) { return number >= 0 && number < kSeats; }

    Ref<CustomRoom_Popup> customRoomUI;
    // By seat.
    std::array<Define::CustomRoomItemSlotStateInfo, kSeats> roomInfoDict;

    void SendCreateRoomRequest() const;
    void SendExitRoomRequest();
    // Reserves a seat for the friend, and does nothing if none is free.
    void InvitePlayer(const std::string& nickname);
    void StartMatch() const;
    // Reserves the seat that it gives.
    int GetEmptySlotNumber();

    // Each of these opens the window: for the host of a new room, for anybody, and for a guest whose records are
    // filled.
    void SelfCreateCustomRoomUI(int roomID);
    void CreateCustomRoomUI(int roomID);
    void JoinWaitingRoom();

    void SetSlotState(int slotNumber, const std::string& nickname, CustomRoomSlotState slotState);
    void SetEmptySlotState(int slotIdx);
    // Frees the seat, and lets the host ask that friend again.
    void OnInvitationDeclined(int slotIdx);
    // The room's match begins, if the player has a battery for it.
    void OnRoomStarted();
    void CloseRoom();
    // However that came about. Unless the match is beginning, a player without the window is out of the room.
    void OnWindowClosed();

    void ShowJoinResult(EEnterWaitingRoomResult result);
    void ShowInviteResponse(int roomid, const std::string& hostName, int seatIdx);
    // Also settles the seat that was reserved.
    void ShowInviteTryResult(EInviteMyWaitingRoomResult result, const std::string& nickname, int seatIdx);

private:
    enum class Stage { NoRoom, Waiting, Leaving, Starting };

    void OpenWindow();
    void HoldWindow(Ref<CustomRoom_Popup> window);
    void ForgetRoom();

    Stage stage_ = Stage::NoRoom;
};
