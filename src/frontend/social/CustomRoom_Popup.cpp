/*
 * Draws the seats of the waiting room and, for the host, a list of friends to invite. The seat
 * records stay in CustomRoomManagement: RenewRoomInfo draws them all, and single changes arrive
 * through SetSlotState and SetEmptySlotState. Button clicks go back to it as requests, and OnClose
 * reports that the window has gone. The friend list runs in a cycle that Init starts with a
 * request: each list given to SetInviteInfo rebuilds the rows and schedules the request for the
 * next one.
 */
#include "frontend/social/CustomRoom_Popup.h"

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/options/LocalSettings.h"
#include "frontend/lobby/LobbyScene.h"
#include "frontend/social/CustomRoomManagement.h"
#include "network/PacketTransmission.h"

namespace {

enum class Buttons { Exit_Btn, Start_Btn };
enum class SceneObjects { InviteItemRoot, Block, Background, Starting };
enum class Labels { OnlyHost_Label, Empty_Label };

constexpr float kSecondsBetweenLists = 3;
constexpr const char* kBlank = "-";
// The server does not say what level the others have.
constexpr const char* kSeatLevel = "1";

struct SeatLook {
    const char* icon;
    Color color;
};

// One look colours the icon, the stripe and the state text alike. An empty seat gets the default.
SeatLook LookOf(CustomRoomSlotState state) {
    switch (state) {
        case CustomRoomSlotState::Host: return {"Icon_Crown", {1, 0.71F, 0.19F}};
        case CustomRoomSlotState::Ready: return {"Icon_Check", {0.29F, 0.87F, 0.5F}};
        case CustomRoomSlotState::WaitPlayer: return {"Icon_Clock", {0.21F, 0.82F, 1}};
        default: return {"Icon_Profile", {0.36F, 0.44F, 0.6F}};
    }
}

}  // namespace

REGISTER_TYPE(CustomRoomSeat, Component);
void CustomRoomSeat::Describe(Description<CustomRoomSeat>& type) {
    type.Field("nickNameLabel", &CustomRoomSeat::nickNameLabel)
        .Field("stateLabel", &CustomRoomSeat::stateLabel)
        .Field("levelLabel", &CustomRoomSeat::levelLabel)
        .Field("icon", &CustomRoomSeat::icon)
        .Field("stripe", &CustomRoomSeat::stripe);
}

void CustomRoomSeat::Show(const std::string& nickname, CustomRoomSlotState state) const {
    const bool isTaken = state != CustomRoomSlotState::Empty;
    const bool isOwn = nickname == Zarn_PlayerData::instance->nickName;
    const SeatLook look = LookOf(state);
    nickNameLabel->SetText(Label::Escape(nickname));
    stateLabel->SetText(EnumName(state));
    levelLabel->SetText(kSeatLevel);
    // The label's parent is switched rather than the label, so that whatever shares it disappears
    // from an empty seat too.
    levelLabel->sceneObject->Parent()->SetActive(isTaken);
    icon->SetName(look.icon);
    icon->SetColor(look.color);
    stripe->SetColor(look.color);
    stateLabel->SetColor(look.color);
    // The player's own seat wins over the other two: own name gives Panel_Selected, any other
    // occupant Panel_Light, nobody Panel_Dark.
    sceneObject->Get<Sprite>()->SetName(isOwn ? "Panel_Selected" : isTaken ? "Panel_Light" : "Panel_Dark");
}

void CustomRoomSeat::ShowEmpty() const {
    // Show writes the state's name and a level, so the blanks have to be set after it.
    Show(kBlank, CustomRoomSlotState::Empty);
    stateLabel->SetText(kBlank);
    levelLabel->SetText(kBlank);
}

REGISTER_TYPE(CustomRoom_Popup, SocialPopup);

void CustomRoom_Popup::Init() {
    UI_Popup::Init();
    Bind<Button, Buttons>();
    Bind<SceneObject, SceneObjects>();
    Bind<Label, Labels>();
    lobbyScene = LobbyScene::Current();
    // Indexed by seat number from here on, so the children must be found in seat order, and there
    // must be at least kSeats of them for RenewRoomInfo.
    seats_ = sceneObject->GetAllInChildren<CustomRoomSeat>();
    inviteItemRoot = GetSceneObject(SceneObjects::InviteItemRoot);
    inviteItems.Init(this, inviteItemRoot, GetLabel(Labels::Empty_Label)->sceneObject);
    GetSceneObject(SceneObjects::Starting)->SetActive(false);

    // Only asks to leave. The window stays until CloseRoom closes it.
    GetButton(Buttons::Exit_Btn)->onClick.Add(this, [this] {
        lobbyScene->customRoomManagement->SendExitRoomRequest();
    });
    GetButton(Buttons::Start_Btn)->onClick.Add(this, [this] { lobbyScene->customRoomManagement->StartMatch(); });

    const bool isHost = LocalSettings::CustomRoomMySlotNumber() == CustomRoomManagement::kHostSeat;
    GetButton(Buttons::Start_Btn)->SetEnabled(isHost);
    // The note is made transparent for the host instead of being deactivated.
    GetLabel(Labels::OnlyHost_Label)->SetColor({1, 1, 1, isHost ? 0.0F : 1.0F});
    GetLabel(Labels::Empty_Label)->SetText(isHost ? Localized("Room_NobodyOnline") : Localized("Room_HostInvites"));
    // Starts the cycle of friend lists. A guest never asks here, so the invite list belongs to the
    // host alone.
    if (isHost) PacketTransmission::SendLoginFriendListPacket();
}

void CustomRoom_Popup::OnClose() {
    // Without a lobby there is no room to report to and no camera to restore.
    if (!lobbyScene) return;
    if (lobbyScene->customRoomManagement) lobbyScene->customRoomManagement->OnWindowClosed();
    lobbyScene->ChangeToLobbyCamera();
}

void CustomRoom_Popup::SetSlotState(int slotIdx, const std::string& nickname, CustomRoomSlotState slotState) const {
    seats_.at(slotIdx)->Show(nickname, slotState);
}

void CustomRoom_Popup::SetEmptySlotState(int slotIdx) const {
    seats_.at(slotIdx)->ShowEmpty();
}

void CustomRoom_Popup::RenewRoomInfo() const {
    for (int seat = 0; seat < CustomRoomManagement::kSeats; ++seat) {
        // A reference, because the corrections below are meant to reach the lobby's own records.
        Define::CustomRoomItemSlotStateInfo& record = lobbyScene->customRoomManagement->roomInfoDict[seat];
        if (record.nickname == Zarn_PlayerData::instance->nickName) {
            Settings::SetInt(SettingKey::kCustomRoomMySlotNumber, seat);
        }
        // The first seat is the host's whatever its record says.
        if (seat == CustomRoomManagement::kHostSeat) record.state = CustomRoomSlotState::Host;
        // The flag is only ever raised here. A seat that is reserved while its state is still
        // Empty stays reserved, and a seat whose state is WaitPlayer becomes taken even if the
        // flag was false.
        record.isNotEmpty |= record.state != CustomRoomSlotState::Empty;
        SetSlotState(seat, record.nickname, record.state);
    }
}

void CustomRoom_Popup::SetInviteInfo(Zarn_PlayerData::Profiles onlineFriends) {
    inviteItems.Rebuild(std::move(onlineFriends));
    Redraw();
    // Drops the request still scheduled by the previous list; otherwise two lists in quick
    // succession would each keep a cycle of their own going.
    refresh_.Stop();
    refresh_ = StartRoutine(AskForNextList());
}

Routine CustomRoom_Popup::AskForNextList() {
    // A new list stops a rebuild under way, so asking before the rows are complete could keep slow
    // cells from ever being finished. If they take 5 seconds, the next request goes out after
    // about 8.
    co_await WaitUntil([this] { return !inviteItems.IsPending(); });
    co_await WaitSeconds(kSecondsBetweenLists);
    PacketTransmission::SendLoginFriendListPacket();
}

// Undoes the disabling done by the row's own click. If the friend is no longer listed, nothing
// happens.
void CustomRoom_Popup::AllowInviting(const std::string& nickname) const {
    for (const Ref<InviteItem>& row : inviteItems.Cells()) {
        if (row->nickName == nickname) return row->inviteButton->SetEnabled(true);
    }
}

void CustomRoom_Popup::Lock() {
    // In stage Starting a closed window sends no exit packet, so the back button must not close it
    // any more.
    ignoreBackBtn = true;
    GetSceneObject(SceneObjects::Block)->SetActive(false);
    GetSceneObject(SceneObjects::Background)->SetActive(false);
    GetSceneObject(SceneObjects::Starting)->SetActive(true);
}
