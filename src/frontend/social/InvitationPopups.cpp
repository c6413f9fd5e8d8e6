/*
 * Handles an invitation from the invited player's side: a timed question, and a notice for a
 * player who accepts outside the lobby. SetInfo fills in the room and seat that Accept and Deny
 * send back through Answer, which also records the player's own seat. Accepting outside the lobby
 * sends nothing at first; the refusal goes out when the notice is confirmed.
 */
#include "frontend/social/InvitationPopups.h"

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/options/LocalSettings.h"
#include "frontend/lobby/LobbyScene.h"
#include "network/PacketTransmission.h"

namespace {

enum class Buttons { Accept_Button, Deny_Button };
enum class Labels { Notice_Label };
enum class Bars { TimeLeft_Bar };

constexpr float kSecondsToAnswer = 15;

void Answer(int roomID, int seatIdx, EJoinWaitingRoomResult answer) {
    const RobotType robot = LocalSettings::SelectedRobot();
    PacketTransmission::SendJoinWaitingRoomPacket(roomID, seatIdx, answer, static_cast<int>(robot),
                                                  LocalSettings::SkinIndex(robot));
    // The room window later reads this number to tell host from guest. Accepting seat 2 stores 2,
    // while a refusal stores kNoRoom.
    Settings::SetInt(SettingKey::kCustomRoomMySlotNumber,
                     answer == EJoinWaitingRoomResult::Ok ? seatIdx : LocalSettings::kNoRoom);
}

}  // namespace

REGISTER_TYPE(InviteResponse_Popup, SocialPopup);

void InviteResponse_Popup::Init() {
    UI_Popup::Init();
    Bind<Button, Buttons>();
    Bind<Label, Labels>();
    Bind<ProgressBar, Bars>();
    GetButton(Buttons::Accept_Button)->onClick.Add(this, [this] { Accept(); });
    GetButton(Buttons::Deny_Button)->onClick.Add(this, [this] { Deny(); });
    StartRoutine(CloseInTime());
}

// Must run before either button is used, since both answer with the values stored here.
void InviteResponse_Popup::SetInfo(int room, const std::string& host, int seat) {
    roomID = room;
    hostName = host;
    seatIdx = seat;
    GetLabel(Labels::Notice_Label)->SetText(AboutPlayer(Localized("{} 님이 초대하셨습니다."), hostName));
}

void InviteResponse_Popup::Accept() {
    ClosePopupUI();
    const Ref<LobbyScene> lobby = LobbyScene::Current();
    if (!lobby) {
        Managers::UI().ShowPopupUIAsync<AutoInviteDenyConfirm_Popup>("FriendsConfirmResult_Popup");
        return;
    }
    // Done before the answer is sent, and so before any reply can open the room's window.
    lobby->ReturnToMainScreen();
    Answer(roomID, seatIdx, EJoinWaitingRoomResult::Ok);
}

void InviteResponse_Popup::Deny() {
    Answer(roomID, seatIdx, EJoinWaitingRoomResult::Reject);
    ClosePopupUI();
}

Routine InviteResponse_Popup::CloseInTime() {
    const Time::FrameNumber frames = Time::FramesFor(kSecondsToAnswer);
    // Counts frames instead of reading a clock. If FramesFor gives 900, the bar starts at 900/900
    // = 1, shows 1/900 in the last frame, and then the popup closes without an answer.
    for (Time::FrameNumber left = frames; left > 0; --left) {
        Get<ProgressBar>(Bars::TimeLeft_Bar)->SetValue(static_cast<float>(left) / static_cast<float>(frames));
        co_await NextFrame();
    }
    ClosePopupUI();
}

REGISTER_TYPE(AutoInviteDenyConfirm_Popup, SocialNotice);

void AutoInviteDenyConfirm_Popup::Init() {
    SocialNotice::Init();
    ShowFailure(Localized("초대에 응하기 위해서는 로비에 있어야 합니다."));
}

void AutoInviteDenyConfirm_Popup::OnConfirm() {
    // The question popup has already been closed and this notice was given no data, so the room
    // and seat come from Settings.
    Answer(Settings::GetInt(SettingKey::kCurInvitedRoomID), Settings::GetInt(SettingKey::kCurInvitedRoomSeatIdx),
           EJoinWaitingRoomResult::Reject);
}
