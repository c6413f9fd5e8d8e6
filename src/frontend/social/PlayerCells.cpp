/*
 * Fills the cells that represent one player in a list and sends the packets behind their buttons.
 * ProfileRows calls Init on a cell that is not yet initialised, then SetInfo, and calls SetInfo
 * again when a later list keeps the cell. The handlers therefore read the cell's fields at the
 * time of the click instead of capturing values in Init.
 */
#include "frontend/social/PlayerCells.h"

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/managers/Managers.h"
#include "frontend/profile/ProfilePopups.h"
#include "frontend/social/CustomRoomManagement.h"
#include "network/PacketTransmission.h"

namespace {

enum class NameLabels { NickName_Label };
// Separate from NameLabels because the friend and request cells bind a name but no level.
enum class LevelLabels { Level_Label };

// These two numbers go into the packet as they are, so they have to agree with what the server
// expects.
constexpr int kAcceptRequest = 1;
constexpr int kDenyRequest = 2;

void ShowName(const UIBase& cell, const std::string& nickname) {
    cell.GetLabel(NameLabels::NickName_Label)->SetText(Label::Escape(nickname));
}

void ShowLevel(const UIBase& cell, int level) {
    cell.GetLabel(LevelLabels::Level_Label)->SetText(fmt::format("Lv.{}", level));
}

}  // namespace

REGISTER_TYPE(FriendsItem, UIBase);

void FriendsItem::Init() {
    enum class Buttons { Delete_Btn, Profile_Btn };
    // Tells ProfileRows that the cell is ready. A second Init would add the click handlers again,
    // and one click would then send two packets.
    isInit = true;
    Bind<Label, NameLabels>();
    Bind<Button, Buttons>();
    GetButton(Buttons::Profile_Btn)->onClick.Add(this, [this] { OnClickProfileButton(); });
    GetButton(Buttons::Delete_Btn)->onClick.Add(this, [this] { OnClickDeleteButton(); });
}

void FriendsItem::SetInfo(const Define::ProfileData& profile) {
    // ProfileRows also compares this name with the new list to decide whether the cell can stay.
    nickName = profile.nickname;
    profileData = profile;
    ShowName(*this, nickName);
}

void FriendsItem::OnClickProfileButton() {
    // The profile is read when the popup has loaded, so it is the one from the latest SetInfo.
    Managers::UI().ShowPopupUIAsync<OtherPlayerProfile_Popup>(
        this, [this](Ref<OtherPlayerProfile_Popup> popup) { popup->SetInfo(profileData); });
}

// The row stays for now and goes when the list is next rebuilt without this friend.
void FriendsItem::OnClickDeleteButton() const {
    PacketTransmission::SendDeleteFriendPacket(nickName);
}

REGISTER_TYPE(FriendsRequestItem, UIBase);

void FriendsRequestItem::Init() {
    enum class Buttons { Deny_Btn, Accept_Btn };
    isInit = true;
    Bind<Label, NameLabels>();
    Bind<Button, Buttons>();
    GetButton(Buttons::Accept_Btn)->onClick.Add(this, [this] {
        PacketTransmission::SendConfirmFriendAddPacket(nickName, kAcceptRequest);
    });
    GetButton(Buttons::Deny_Btn)->onClick.Add(this, [this] {
        PacketTransmission::SendConfirmFriendAddPacket(nickName, kDenyRequest);
    });
}

void FriendsRequestItem::SetInfo(const Define::ProfileData& asker) {
    nickName = asker.nickname;
    ShowName(*this, nickName);
}

REGISTER_TYPE(InviteItem, UIBase);

void InviteItem::Init() {
    enum class Buttons { Invite_Btn };
    isInit = true;
    Bind<Label, NameLabels>();
    Bind<Label, LevelLabels>();
    Bind<Button, Buttons>();
    // Kept as a member because the room window enables it again through AllowInviting.
    inviteButton = GetButton(Buttons::Invite_Btn);
    inviteButton->onClick.Add(this, [this] { OnClickInviteBtn(); });
}

void InviteItem::SetInfo(const Define::ProfileData& profile) {
    nickName = profile.nickname;
    level = profile.level;
    ShowName(*this, nickName);
    ShowLevel(*this, level);
    // Runs for kept cells too, so each new list makes a button usable again after an invitation
    // disabled it.
    inviteButton->SetEnabled(true);
}

void InviteItem::OnClickInviteBtn() const {
    CustomRoomManagement::Current()->InvitePlayer(nickName);
    // Keeps a second click from reserving another seat for the same friend. It happens even when
    // no seat was free.
    inviteButton->SetEnabled(false);
}

REGISTER_TYPE(CustomRoomPlayerInfoItem, UIBase);

void CustomRoomPlayerInfoItem::Init() {
    isInit = true;
    Bind<Label, NameLabels>();
    Bind<Label, LevelLabels>();
}

// Takes a plain name and level and stores neither, so unlike the other cells this one does not fit
// ProfileRows.
void CustomRoomPlayerInfoItem::SetInfo(const std::string& nickName, int level) const {
    ShowName(*this, nickName);
    ShowLevel(*this, level);
}
