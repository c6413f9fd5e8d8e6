/*
 * Keeps the client's side of a waiting room: a stage, the seat records, the held window, and the
 * room id and own seat in Settings. User actions go out as packets, while results come back as
 * record changes that are passed on to the window if one is held. OpenWindow moves the stage to
 * Waiting, from where it goes to Leaving or Starting, and ForgetRoom resets it to NoRoom. The
 * window loads asynchronously, so the stage and the records must be set before it is opened, and
 * HoldWindow lets it catch up with whatever happened meanwhile.
 */
#include "frontend/social/CustomRoomManagement.h"

#include "engine/content/Description.h"
#include "foundation/options/LocalSettings.h"
#include "frontend/lobby/LobbyScene.h"
#include "frontend/lobby/LobbyScene_UI.h"
#include "frontend/social/CustomRoom_Popup.h"
#include "frontend/social/InvitationPopups.h"
#include "frontend/social/ResultPopups.h"
#include "network/PacketTransmission.h"

REGISTER_TYPE(CustomRoomManagement, Component);

Ref<CustomRoomManagement> CustomRoomManagement::Current() {
    const Ref<LobbyScene> lobby = LobbyScene::Current();
    return lobby ? lobby->customRoomManagement : nullptr;
}

void CustomRoomManagement::SendCreateRoomRequest() const {
    const RobotType robot = LocalSettings::SelectedRobot();
    PacketTransmission::SendCreateWaitingRoomPacket(static_cast<int>(robot), LocalSettings::SkinIndex(robot));
}

void CustomRoomManagement::SendExitRoomRequest() {
    // Leaving tells OnWindowClosed that the exit packet has gone out, so that closing the window
    // does not send a second one. Other stages stay as they are.
    if (stage_ == Stage::Waiting) stage_ = Stage::Leaving;
    const int room = LocalSettings::CustomRoomID();
    const int seat = LocalSettings::CustomRoomMySlotNumber();
    Log::Info("Exit Room ID : {0}", room);
    Log::Info("mySeatNumber : {0}", seat);
    PacketTransmission::SendExitWaitingRoomPacket(room, seat);
}

void CustomRoomManagement::InvitePlayer(const std::string& nickname) {
    // The seat is reserved before the packet goes out, so a second invitation sent before the
    // first reply gets another seat. With the host in seat 0, two quick invitations take seats 1
    // and 2.
    const int seat = GetEmptySlotNumber();
    if (seat != kNoSeat) PacketTransmission::SendInviteMyWaitingRoomPacket(nickname, seat);
}

void CustomRoomManagement::StartMatch() const {
    PacketTransmission::SendStartWaitingRoomPacket(LocalSettings::CustomRoomID());
}

int CustomRoomManagement::GetEmptySlotNumber() {
    for (int seat = 0; seat < kSeats; ++seat) {
        // Tests and marks in one step: a taken seat stays true and is passed over, the first free
        // one becomes true and is returned. With seats 0 and 1 taken the result is 2; with all
        // four taken nothing changes.
        if (!std::exchange(roomInfoDict[seat].isNotEmpty, true)) return seat;
    }
    Log::Warning("No Empty Slot");
    return kNoSeat;
}

void CustomRoomManagement::SelfCreateCustomRoomUI(int roomID) {
    // Must be stored before the window opens, because the window's Init compares this number with
    // kHostSeat to decide whether to show the host's controls.
    Settings::SetInt(SettingKey::kCustomRoomMySlotNumber, kHostSeat);
    SetSlotState(kHostSeat, Zarn_PlayerData::instance->nickName, CustomRoomSlotState::Host);
    CreateCustomRoomUI(roomID);
}

void CustomRoomManagement::CreateCustomRoomUI(int roomID) {
    Settings::SetInt(SettingKey::kCustomRoomID, roomID);
    OpenWindow();
}

void CustomRoomManagement::JoinWaitingRoom() {
    OpenWindow();
}

void CustomRoomManagement::OpenWindow() {
    // Set before the window is requested, since HoldWindow turns away a window that arrives in
    // stage NoRoom.
    stage_ = Stage::Waiting;
    if (customRoomUI) return customRoomUI->RenewRoomInfo();
    SocialPopup::Open<CustomRoom_Popup>(this, [this](Ref<CustomRoom_Popup> window) { HoldWindow(window); });
}

void CustomRoomManagement::HoldWindow(Ref<CustomRoom_Popup> window) {
    // The room may have been closed or started while its window was loading.
    if (stage_ == Stage::NoRoom) return window->ClosePopupUI();
    customRoomUI = window;
    // Seat changes that came in during loading reached only the records, so they are drawn now.
    window->RenewRoomInfo();
    // OnRoomStarted can lock only a window that is already held; one that arrives later is locked
    // here.
    if (stage_ == Stage::Starting) window->Lock();
}

void CustomRoomManagement::SetSlotState(int slotNumber, const std::string& nickname, CustomRoomSlotState slotState) {
    if (!IsSeat(slotNumber)) return Log::Error("SetSlotState Error slot Type : {0}", slotNumber);
    roomInfoDict[slotNumber] = {.isNotEmpty = true, .state = slotState, .level = 0, .nickname = nickname};
    if (customRoomUI) customRoomUI->SetSlotState(slotNumber, nickname, slotState);
}

void CustomRoomManagement::SetEmptySlotState(int slotIdx) {
    if (!IsSeat(slotIdx)) return Log::Error("SetEmptySlotState Error slot Type : {0}", slotIdx);
    roomInfoDict[slotIdx] = {};
    if (customRoomUI) customRoomUI->SetEmptySlotState(slotIdx);
}

void CustomRoomManagement::OnInvitationDeclined(int slotIdx) {
    // The nickname has to be read before the next step clears the record.
    if (customRoomUI && IsSeat(slotIdx)) customRoomUI->AllowInviting(roomInfoDict[slotIdx].nickname);
    SetEmptySlotState(slotIdx);
}

void CustomRoomManagement::OnRoomStarted() {
    // The player left just as the host started.
    if (stage_ == Stage::NoRoom || stage_ == Stage::Leaving) return CloseRoom();
    const Ref<LobbyScene_UI> screen = Managers::UI().GetSceneUI<LobbyScene_UI>();
    if (screen && Zarn_PlayerData::instance->batteryCount > 0) {
        // From here on OnWindowClosed neither sends an exit packet nor forgets the room.
        stage_ = Stage::Starting;
        if (customRoomUI) customRoomUI->Lock();
        screen->OnClickStartGame();
    } else {
        // Or the others would wait for a player who is not coming.
        SendExitRoomRequest();
    }
}

void CustomRoomManagement::CloseRoom() {
    // ForgetRoom clears the member, so this copy is what still reaches the window. Forgetting
    // comes first because in stage NoRoom the closing window triggers no exit packet.
    const Ref<CustomRoom_Popup> window = customRoomUI;
    ForgetRoom();
    if (window) window->ClosePopupUI();
}

void CustomRoomManagement::OnWindowClosed() {
    // The two checks run in sequence on purpose: in Waiting, the exit request changes the stage to
    // Leaving, and the second check then forgets the room. The request must come first, as it
    // reads the room id and seat that ForgetRoom resets.
    if (stage_ == Stage::Waiting) SendExitRoomRequest();
    if (stage_ == Stage::Leaving) ForgetRoom();
}

void CustomRoomManagement::ForgetRoom() {
    stage_ = Stage::NoRoom;
    customRoomUI = nullptr;
    roomInfoDict = {};
    Settings::SetInt(SettingKey::kCustomRoomID, LocalSettings::kNoRoom);
    Settings::SetInt(SettingKey::kCustomRoomMySlotNumber, LocalSettings::kNoRoom);
}

void CustomRoomManagement::ShowJoinResult(EEnterWaitingRoomResult result) {
    SocialPopup::Open<CustomRoomJoinResult_Popup>(
        this, [result](Ref<CustomRoomJoinResult_Popup> popup) { popup->SetInfo(result); });
}

void CustomRoomManagement::ShowInviteResponse(int roomid, const std::string& hostName, int seatIdx) {
    // The capture copies the host's name, because the popup may finish loading after the caller's
    // string is gone.
    SocialPopup::Open<InviteResponse_Popup>(
        this, [=](Ref<InviteResponse_Popup> popup) { popup->SetInfo(roomid, hostName, seatIdx); });
}

void CustomRoomManagement::ShowInviteTryResult(EInviteMyWaitingRoomResult result, const std::string& nickname,
                                               int seatIdx) {
    // Settles the reservation made by GetEmptySlotNumber: success turns it into a waiting seat,
    // anything else gives the seat back.
    if (result == EInviteMyWaitingRoomResult::Success) {
        SetSlotState(seatIdx, nickname, CustomRoomSlotState::WaitPlayer);
    } else {
        SetEmptySlotState(seatIdx);
    }
    SocialPopup::Open<InviteTryResult_Popup>(
        this, [=](Ref<InviteTryResult_Popup> popup) { popup->SetInfo(result, nickname); });
}
