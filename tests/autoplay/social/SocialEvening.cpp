/*
 * Puts three clients through friend requests, room invitations, a match and an account reset, as
 * one chain of scenes. Play calls the scenes from a list; within a scene the guests branch on Is,
 * so that one acts while others read the outcome in their own windows. Guest::Meet is the barrier
 * between an act and what depends on it, so all three must reach the same Meets in the same order.
 * State carries over: the room that Ada opens in RefuseAnInvitation stays open until CloseTheRoom.
 */
#include "autoplay/social/SocialEvening.h"

#include "autoplay/party/OnlineSteps.h"
#include "engine/platform/Application.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Ui.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "frontend/lobby/LobbyScene.h"
#include "match/Zarn_PlayerInfo.h"
#include "match/Zarn_PlayerManager.h"
#include "presentation/hud/Zarn_RobotPanel.h"
#include "robots/Zarn_Robot.h"

namespace {

const std::string kAda = "Ada";
const std::string kBen = "Ben";
// As wide as a nickname gets.
const std::string kCleo = "CleoWWWWWWWW";

struct Part {
    const std::string& nickname;
    RobotType robot;
    // In the match, which is not the order in which they came.
    int playerNumber;
};
// Guest::index picks the row, and ExchangeEmoticon takes row 1 for Ben, so the order matters. The
// player numbers follow the seats in FillARoom: Cleo is invited before Ben and so is 2, and he is
// 3.
const Part kCast[] = {{kAda, RobotType::Rorev, 1}, {kBen, RobotType::Divezo, 3}, {kCleo, RobotType::Rirorar, 2}};

constexpr const char* kEmoticon = "Zarn_Hi";

// Looks once and does not wait, unlike the Expect methods of SocialHand. What it checks must
// therefore be settled already, by a Meet or an earlier wait.
void Require(bool holds, std::string_view what) {
    if (!holds) throw PlayFailure(fmt::format("it is not so that {}", what));
}

std::string Invited(const std::string& nickname) {
    return SocialHand::Notice("{} 초대 성공", nickname);
}

Ref<Zarn_PlayerInfo> PlayerOf(const Part& part) {
    return Zarn_PlayerManager::S->GetPlayerByPlayerNumber(part.playerNumber);
}

}  // namespace

SocialEvening::SocialEvening(Guest& guest, std::uint64_t seed)
    : guest_(guest), seed_(seed), nickname_(kCast[guest.index].nickname) {}

void SocialEvening::Play() {
    using S = SocialEvening;
    for (const auto scene : {&S::Arrive, &S::RefuseAFriend, &S::MakeFriends, &S::DeleteAFriend, &S::RefuseAnInvitation,
                             &S::LetAnInvitationLapse, &S::AcceptAndLeave, &S::InviteSomebodyBusy, &S::LoseAConnection,
                             &S::CloseTheRoom, &S::FillARoom, &S::PlayTogether, &S::ResetAnAccount}) {
        (this->*scene)();
        guest_.Meet();
        // One guest counts for all three, so a whole evening makes 13 calls and not 39.
        if (Is(kAda)) guest_.Count("scenes");
    }
}

// Ben's choice of emoticon here is what ExchangeEmoticon shows in the match and what
// ResetAnAccount expects to be lost.
void SocialEvening::Arrive() {
    guest_.Menus().ToLobby(nickname_);
    Social().ExpectFriends({});
    if (!Is(kBen)) return;
    Touch().Tap("Emoticon_Btn");
    Touch().Tap(kEmoticon);
    Touch().Tap("Back_Btn");
}

// The refusal must leave no trace: the lists stay empty, and Ben can ask Cleo again in
// MakeFriends.
void SocialEvening::RefuseAFriend() {
    if (Is(kBen)) {
        Social().AskToBeFriends("Nobody", SocialHand::Notice("{} 님은 존재하지 않습니다.", "Nobody"));
        Social().AskToBeFriends(kCleo, SocialHand::Notice("{} 님에게 친구요청을 보냈습니다.", kCleo));
    }
    guest_.Meet();
    if (Is(kCleo)) Social().AnswerRequest(kBen, false);
    guest_.Meet();
    Social().ExpectFriends({});
}

// Three requests make the three pairs. Names go to ExpectFriends in sorted order, as the rows are
// sorted before they are compared.
void SocialEvening::MakeFriends() {
    Befriend(kAda, kBen);
    Befriend(kCleo, kAda);
    Befriend(kBen, kCleo);
    if (Is(kAda)) {
        Social().ExpectFriends({kBen, kCleo});
        Social().AskToBeFriends(kBen, SocialHand::Notice("{} 님은 이미 친구 입니다.", kBen));
        Touch().Tap("Friends_Btn");
        Social().TapInRow("FriendsItem", kBen, "Profile_Btn");
        Touch().WaitFor("OtherPlayerProfile_Popup/Exit_Btn");
        Social().Look("profile");
        Touch().Tap("OtherPlayerProfile_Popup/Exit_Btn");
        Touch().Tap("Community_Popup/Exit_Btn");
    }
    if (Is(kBen)) Social().ExpectFriends({kAda, kCleo});
    if (Is(kCleo)) Social().ExpectFriends({kAda, kBen});
}

// All three guests call this with the same names, the one who has no part in it too, because Meet
// waits for everybody.
void SocialEvening::Befriend(const std::string& asker, const std::string& asked) {
    if (Is(asker)) Social().AskToBeFriends(asked, SocialHand::Notice("{} 님에게 친구요청을 보냈습니다.", asked));
    guest_.Meet();
    if (Is(asked)) Social().AnswerRequest(asker, true);
    guest_.Meet();
}

void SocialEvening::DeleteAFriend() {
    if (Is(kCleo)) Social().DeleteFriend(kBen);
    guest_.Meet();
    // Ben did nothing, yet Cleo must be gone from his list too: deleting ends the friendship on
    // both sides.
    if (!Is(kAda)) Social().ExpectFriends({kAda});
}

void SocialEvening::RefuseAnInvitation() {
    if (Is(kAda)) {
        Social().OpenRoom();
        Social().ExpectRows("InviteItem", {kBen, kCleo});
        Social().Invite(kBen, Invited(kBen));
        Social().ExpectSeats({"Ada Host", "Ben WaitPlayer", "-", "-"});
    }
    guest_.Meet();
    if (Is(kBen)) Social().AnswerInvitation(kAda, false);
    if (Is(kAda)) Social().ExpectSeats({"Ada Host", "-", "-", "-"});
}

void SocialEvening::LetAnInvitationLapse() {
    if (Is(kAda)) {
        Social().Invite(kCleo, Invited(kCleo));
        Social().ExpectSeats({"Ada Host", kCleo + " WaitPlayer", "-", "-"});
        // Nobody answers, so the seat has to empty by itself within the patience of SocialHand, 20
        // seconds.
        Social().ExpectSeats({"Ada Host", "-", "-", "-"});
    }
    if (Is(kCleo)) Touch().WaitFor("InviteResponse_Popup/Accept_Button");
    guest_.Meet();
    Require(!Hand::Sees("InviteResponse_Popup/Accept_Button"), "the invitation has gone");
}

// Ada must have her room open. The two calls need no Meet between them, since AnswerInvitation
// waits for the popup; the Meet at the end keeps two invitations in order, and with them the
// seats.
void SocialEvening::InviteAndAccept(const std::string& invited) {
    if (Is(kAda)) Social().Invite(invited, Invited(invited));
    if (Is(invited)) Social().AnswerInvitation(kAda, true);
    guest_.Meet();
}

void SocialEvening::AcceptAndLeave() {
    // The two go to other screens first, so that the check of StartGame_Btn below shows that
    // accepting brings them back to the main one.
    if (Is(kBen)) Touch().Tap("Hanger_Btn");
    if (Is(kCleo)) Touch().Tap("Module_Btn");
    guest_.Meet();
    InviteAndAccept(kBen);
    InviteAndAccept(kCleo);
    Social().ExpectSeats({"Ada Host", "Ben Ready", kCleo + " Ready", "-"});
    Require(Hand::CanTap("CustomRoom_Popup/Start_Btn") == Is(kAda), "only the host can start");
    Require(Hand::Sees("StartGame_Btn") && LobbyScene::Current()->robotInLobbyCamera->IsActive(),
            "the main screen and its robot are behind the room");
    if (Is(kAda)) {
        Social().Invite(kBen, SocialHand::Notice("이미 들어와 있는 플레이어 입니다."));
        Social().ExpectSeats({"Ada Host", "Ben Ready", kCleo + " Ready", "-"});
    }
    guest_.Meet();

    if (Is(kBen)) Touch().Tap("CustomRoom_Popup/Exit_Btn");
    // Seats do not close up: Ben leaves the second one empty and Cleo stays in the third.
    Is(kBen) ? Social().ExpectNoRoom() : Social().ExpectSeats({"Ada Host", "-", kCleo + " Ready", "-"});
    guest_.Meet();
    if (Is(kCleo)) Touch().PressBack();
    Is(kAda) ? Social().ExpectSeats({"Ada Host", "-", "-", "-"}) : Social().ExpectNoRoom();
}

void SocialEvening::InviteSomebodyBusy() {
    if (Is(kBen)) Social().OpenRoom();
    guest_.Meet();
    if (Is(kAda)) Social().Invite(kBen, SocialHand::Notice("이미 다른 게임을 플레이중인 플레이어입니다."));
    guest_.Meet();
    if (Is(kBen)) Touch().Tap("CustomRoom_Popup/Exit_Btn");
}

void SocialEvening::LoseAConnection() {
    InviteAndAccept(kCleo);
    if (!Is(kBen)) Social().ExpectSeats({"Ada Host", kCleo + " Ready", "-", "-"});
    // Ada must have seen the seat taken before the line is cut; otherwise an empty seat could pass
    // without anybody having left it.
    guest_.Meet();
    if (Is(kAda)) Social().ExpectSeats({"Ada Host", "-", "-", "-"});
    if (!Is(kCleo)) return;
    guest_.CutConnection(3);
    Social().ExpectNoRoom();
}

void SocialEvening::CloseTheRoom() {
    InviteAndAccept(kBen);
    if (Is(kAda)) Social().Invite(kCleo, Invited(kCleo));
    if (!Is(kCleo)) Social().ExpectSeats({"Ada Host", "Ben Ready", kCleo + " WaitPlayer", "-"});
    guest_.Meet();
    if (Is(kAda)) Touch().PressBack();
    if (!Is(kCleo)) Social().ExpectNoRoom();
    // Cleo answers after the room has closed, so she gets the notice instead of a seat. Her
    // invitation must not have lapsed by then, or AnswerInvitation would find no popup.
    guest_.Meet();
    if (!Is(kCleo)) return;
    Social().AnswerInvitation(kAda, true);
    Social().ConfirmNotice("CustomRoomJoinResult_Popup", SocialHand::Notice("방장이 방을 닫았습니다."));
}

void SocialEvening::FillARoom() {
    guest_.Menus().ChooseRobot(kCast[guest_.index].robot);
    guest_.Meet();
    if (Is(kAda)) Social().OpenRoom();
    InviteAndAccept(kCleo);
    InviteAndAccept(kBen);
    Social().ExpectSeats({"Ada Host", kCleo + " Ready", "Ben Ready", "-"});
    guest_.Meet();
    if (Is(kAda)) Touch().Tap("CustomRoom_Popup/Start_Btn");
    Touch().WaitFor("Starting/Label");
    guest_.Game().Wait(0.5F);
    Social().Look("starting");
    // Too late to leave.
    Touch().PressBack();
}

void SocialEvening::PlayTogether() {
    Client& game = guest_.Game();
    game.WaitForScene("GameScene");
    // Gives each guest a seed of its own, with no overlap between evenings: seed 2 makes 6, 7 and
    // 8, seed 3 makes 9, 10 and 11.
    MatchPlayer player = OnlineSteps::PatientPlayer(guest_, seed_ * kPlayers + guest_.index);
    player.takesPictures = false;
    bool isFirstChoice = true;
    player.onPhase = [&](Define::Phase phase) {
        // The exchange stands after the &&, so other phases do not use up the flag, and the checks
        // run at the first choice alone.
        if (phase == Define::Phase::SelectBehaviour && std::exchange(isFirstChoice, false)) {
            CheckLineup();
            ExchangeEmoticon();
        }
        return true;
    };
    Require(player.Play().winner != 0, "the match has a winner");
    OnlineSteps::ReturnToLobby(guest_);
    Social().ExpectNoRoom();
    game.WaitUntil("the match to be counted", [] { return Zarn_PlayerData::instance->playCount == 1; });
}

void SocialEvening::CheckLineup() const {
    for (const Part& part : kCast) {
        const Ref<Zarn_PlayerInfo> player = PlayerOf(part);
        Require(player->nickName == part.nickname && player->robotType == part.robot && !player->IsComputer() &&
                    player->IsLocal() == Is(part.nickname),
                fmt::format("{} is player {}", part.nickname, part.playerNumber));
    }
}

void SocialEvening::ExchangeEmoticon() {
    if (Is(kBen)) {
        Touch().Tap("Emoticon_Btn");
        Touch().Tap(kEmoticon);
    }
    const Ref<Zarn_RobotPanel> panel = PlayerOf(kCast[1])->GetRobot()->panel;
    guest_.Game().WaitUntil(
        "Ben's emoticon", [panel] { return panel->IsEmoticonShowing() && panel->emoticonSprite->Name() == kEmoticon; });
    guest_.Game().Wait(0.5F);
    Require(Ui::ScreenRect(panel->emoticonSprite->sceneObject).max.y <= Application::ScreenSize().y,
            "the whole emoticon is in view");
    guest_.Game().Screenshot("emoticon");
}

void SocialEvening::ResetAnAccount() {
    if (Is(kBen)) {
        Touch().Tap("Option_Btn");
        Touch().Tap("RestAccount_Btn");
        Touch().Type("ResetConfirm_Input", kBen);
        Touch().Tap("ResetAccount_Popup/Yes_Btn");
        Touch().Tap("ResetAccountCompleted_Popup/Ok_Btn");
        // The client is a new one after this, so a Hand or player data taken before it must not be
        // used below.
        guest_.Restart();
        // The name is free again, and nothing of the old account comes with it.
        guest_.Menus().ToLobby(kBen);
        const Ref<Zarn_PlayerData> player = Zarn_PlayerData::instance;
        Require(player->playCount == 0 && player->exp == 0 && player->batteryCount == Zarn_PlayerData::maxBetteryCount,
                "the account is new");
        Require(player->emoticonSet.at(0) == Zarn_PlayerData::kNoEmoticon, "the emoticon has gone");
        Social().ExpectFriends({});
    }
    guest_.Meet();
    if (Is(kAda)) Social().ExpectFriends({kCleo});
}
