// Friends and rooms under the messages that a sound server seldom sends. `zarn-autoplay social` has the usual course.
#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "foundation/options/LocalSettings.h"
#include "frontend/lobby/LobbyScene.h"
#include "frontend/social/CustomRoomManagement.h"
#include "frontend/social/InvitationPopups.h"
#include "game/GameTest.h"
#include "support/Hand.h"

using enum EPacketType;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using State = CustomRoomSlotState;

namespace {

constexpr int kRoom = 7;

// Starts in the lobby as Tester without walking through the menus. Messages are delivered by hand
// and the frames the game sends are collected by server, so a test controls the exact order of
// events.
class SocialTest : public GameTest {
protected:
    SocialTest() {
        LoadStartupData();
        SignIn();
        Managers::Scene().LoadScene(Define::Scene::Lobby);
        // Gives the lobby up to 2000 frames to create its room management, so that a failed load
        // ends the wait instead of hanging the test.
        for (int left = 2000; left > 0 && !CustomRoomManagement::Current(); --left) Step();
        Step(2);
        // Drops what the lobby sent while it loaded; the tests compare the remaining frames
        // exactly.
        server.Drain();
    }

    // Writes the number of entries and then one profile for each. Entries of a request list carry
    // the addressee's name first, here Tester.
    static void DeliverList(EPacketType type, const std::vector<std::string>& nicknames, int level = 9) {
        FrameWriter frame(type);
        frame.Add(static_cast<int>(nicknames.size()));
        for (const std::string& nickname : nicknames) {
            if (type == FriendRequestList) frame.Add("Tester");
            frame.Add(nickname, level, 5, 3, 2, 4, 1, "Hello");
        }
        const ByteView bytes = frame.Finish();
        Deliver(Bytes(bytes.begin(), bytes.end()));
    }

    std::vector<std::string> Rows(const std::string& cell) {
        // Rows are loaded over several frames, so they are given time to appear before they are
        // collected.
        Step(20);
        std::vector<std::string> names;
        for (const Hand::Target& label : Hand::FindAll(cell + "/NickName_Label")) {
            names.push_back(label->Get<Label>()->PlainText());
        }
        return names;
    }

    // Labels are numbered from 1, while slots in the messages count from 0: Seat(3) shows slot 2.
    std::string Seat(int number) {
        return fmt::format("{} {}", hand.Read(fmt::format("NickName_Label{}", number)),
                           hand.Read(fmt::format("State_Label{}", number)));
    }

    // Opens a room with Tester as its host. A new room asks for the online friends at once, and
    // draining that request here leaves the callers with an empty record.
    void Host() {
        Deliver(CreateWaitingRoom, ECreateWaitingRoomResult::Success, kRoom);
        Step(3);
        EXPECT_THAT(server.DrainTypes(), ElementsAre(LoginFriendList));
    }

    // Reads the notice before closing it, then steps a frame so that a following notice could take
    // its place.
    std::string Dismiss() {
        std::string sentence = hand.Read("Notice_Label");
        hand.Tap("Confirm_Button");
        Step();
        return sentence;
    }

    Hand hand{[this] { Step(); }};
};

TEST_F(SocialTest, TheNicknameFieldTakesOnlyWhatSignUpAllowsAndIsEmptiedBySending) {
    DeliverList(FriendList, {});
    // Brackets, the space and the Korean letter are dropped, which leaves "b_1". The second text
    // has 16 letters and is cut to 12.
    hand.Type("AddFriends_InputField", "[b] 가_1");
    EXPECT_EQ(hand.Read("AddFriends_InputField/Text"), "b_1");
    hand.Type("AddFriends_InputField", "abcdefghijklmnop");
    hand.Tap("AddFriends_Btn");
    Step();
    EXPECT_THAT(server.Drain(), ElementsAre(MakeFrame(RequestFriendAdd, "abcdefghijkl")));
    EXPECT_TRUE(Hand::Sees("AddFriends_InputField/Placeholder"));

    // The failure is announced and the success is not, so closing one notice must leave none
    // behind.
    Deliver(RequestFriendAdd, ERequestFriendAddResult::DBError, "Player7");
    Deliver(RequestFriendAdd, ERequestFriendAddResult::Success, "Second");
    EXPECT_EQ(Dismiss(), "A server error kept your friend request from reaching Player7.");
    EXPECT_FALSE(Hand::Sees("Notice_Label"));
}

TEST_F(SocialTest, NicknamesFromTheServerAreDrawnAsWritten) {
    // Holds a complete colour tag, a closing tag and an unfinished bracket, all of which must
    // appear as plain characters.
    const std::string marked = "[FF0000]A[-][1";
    DeliverList(FriendList, {marked});
    EXPECT_THAT(Rows("FriendsItem"), ElementsAre(marked));
    Deliver(RequestFriendAdd, ERequestFriendAddResult::AlreadyFriend, marked);
    EXPECT_EQ(Dismiss(), marked + " is already your friend.");
    hand.PressBack();

    Settings::SetInt(SettingKey::kCustomRoomMySlotNumber, 1);
    Deliver(InfoWaitingRoom, kRoom, 2, marked, State::Host, "Tester", State::Ready);
    EXPECT_EQ(Seat(1), marked + " Host");
}

// Each row that fails to load is one failure, and the list is finished without it.
TEST_F(SocialTest, RowsThatCannotBeLoadedAreLeftOut) {
    AddContent("templates/UI/SubItem/FriendsItem.json", "{");
    DeliverList(FriendList, {"A1", "B2", "C3"});
    EXPECT_THAT(Rows("FriendsItem"), IsEmpty());
    EXPECT_THAT(Failures::Take(), AllOf(SizeIs(3), Each(HasSubstr("FriendsItem.json"))));
}

TEST_F(SocialTest, AListThatChangesWhileItIsBuiltEndsWithEachFriendOnce) {
    // Moves the deletions from 0 to 7 frames after the list arrives, so that they strike at
    // different stages of its building. B2 and D4 go, while C3 stays because its deletion failed
    // on the server.
    for (int frames = 0; frames < 8; ++frames) {
        DeliverList(FriendList, {"A1", "B2", "C3", "D4"});
        Step(frames);
        Deliver(DeleteFriend, EDeleteFriendResult::Success, "B2");
        Deliver(DeleteFriend, EDeleteFriendResult::DBError, "C3");
        Step();
        Deliver(DeleteFriend, EDeleteFriendResult::Success, "D4");
        EXPECT_THAT(Rows("FriendsItem"), ElementsAre("A1", "C3")) << frames;
        hand.PressBack();
        // Profiles outlive the closed window, so they are cleared to let each round begin without
        // friends.
        Player()->friendsProfileDataDict.clear();
    }
}

TEST_F(SocialTest, AnAnswerRemovesTheRequestAndKeepsAProfileThatIsHeld) {
    DeliverList(FriendRequestList, {"Old", "New", "Gone"});
    DeliverList(FriendList, {"Old"});
    hand.Tap("FriendsRequestList_Btn");
    EXPECT_THAT(Rows("FriendsRequestItem"), IsEmpty());

    Deliver(ConfirmFriendAdd, EConfirmFriendAddResult::NotExist, "Gone");
    EXPECT_EQ(Dismiss(), "There is no player called Gone.");
    EXPECT_THAT(Rows("FriendsRequestItem"), ElementsAre("Old", "New"));
    Deliver(ConfirmFriendAdd, EConfirmFriendAddResult::Success, "Old");
    Deliver(ConfirmFriendAdd, EConfirmFriendAddResult::Success, "New");
    DeliverList(FriendList, {"Old", "New"}, 20);
    EXPECT_THAT(Rows("FriendsItem"), ElementsAre("Old", "New"));
    // The later list says level 20, but a profile that is already held is not replaced. New was
    // taken up when the request was confirmed, so it likewise keeps its own "Empty" and not the
    // list's "Hello".
    EXPECT_EQ(Player()->friendsProfileDataDict.at("Old").level, 9);
    EXPECT_EQ(Player()->friendsProfileDataDict.at("New").StateMSG, "Empty");
}

TEST_F(SocialTest, TheInviteListIsAskedForOnceAPeriodEvenWhileEmpty) {
    Host();
    DeliverList(LoginFriendList, {"A1"});
    DeliverList(LoginFriendList, {});
    // Two answers have come, one of them empty, and neither may prompt a new request early. Within
    // the next 400 frames exactly one is sent.
    Step(170);
    EXPECT_THAT(server.DrainTypes(), IsEmpty());
    Step(400);
    EXPECT_THAT(server.DrainTypes(), ElementsAre(LoginFriendList));
    EXPECT_THAT(Rows("InviteItem"), IsEmpty());
}

TEST_F(SocialTest, EveryFailedInvitationFreesItsSeatThoughOnlyOneIsShown) {
    using enum EInviteMyWaitingRoomResult;
    Host();
    DeliverList(LoginFriendList, {"A1", "B2", "C3", "D4"});
    ASSERT_EQ(Rows("InviteItem").size(), 4U);
    // Four friends are tapped, but the host sits in slot 0 and only slots 1 to 3 are open, so the
    // fourth tap sends nothing.
    for (const Hand::Target& button : Hand::FindAll("Invite_Btn")) hand.Tap(button);
    EXPECT_FALSE(Hand::CanTap("Invite_Btn"));
    EXPECT_THAT(server.Drain(),
                ElementsAre(MakeFrame(InviteMyWaitingRoom, "A1", 1), MakeFrame(InviteMyWaitingRoom, "B2", 2),
                            MakeFrame(InviteMyWaitingRoom, "C3", 3)));

    Deliver(InviteMyWaitingRoom, ExitGame, "A1", 1);
    Deliver(InviteMyWaitingRoom, Success, "B2", 2);
    Deliver(InviteMyWaitingRoom, AlreadyInvite, "C3", 3);
    // Two invitations failed, but only the first is announced. Both slots, 1 and 3, are free again
    // all the same.
    EXPECT_EQ(Dismiss(), "That player is not online.");
    EXPECT_EQ(Seat(3), "B2 WaitPlayer");
    // Asking also reserves the slot, which is why the second call gives 3 and not 1 again. Slot 2
    // is waiting for B2.
    EXPECT_EQ(CustomRoomManagement::Current()->GetEmptySlotNumber(), 1);
    EXPECT_EQ(CustomRoomManagement::Current()->GetEmptySlotNumber(), 3);

    // The refusal frees slot 2. With 1 and 3 reserved by the calls above, it is the one that the
    // new invitation must use.
    Deliver(JoinWaitingRoom, "B2", kRoom, 2, EJoinWaitingRoomResult::Reject, EEnterWaitingRoomResult::Fail);
    hand.Tap("Invite_Btn");
    EXPECT_THAT(server.Drain(), ElementsAre(MakeFrame(InviteMyWaitingRoom, "B2", 2)));
}

TEST_F(SocialTest, AGuestSeesFourSeatsAtMostAndWhatChangedWhileTheWindowLoaded) {
    Settings::SetInt(SettingKey::kCustomRoomMySlotNumber, 1);
    Deliver(InviteWaitingRoom, "Ada", "Stale", kRoom, 2);
    // Five entries for four seats: the fifth is left out. Ada is shown as host for being first in
    // the list, although her state says Ready.
    Deliver(InfoWaitingRoom, kRoom, 5, "Ada", State::Ready, "Bob", State::Ready, "Tester", State::Ready, "Cy",
            State::WaitPlayer, "Fifth", State::Ready);
    Deliver(ExitWaitingRoom, "Bob", 1);
    EXPECT_THAT((std::vector{Seat(1), Seat(2), Seat(3), Seat(4)}),
                ElementsAre("Ada Host", "- Empty", "Tester Ready", "Cy WaitPlayer"));

    hand.PressBack();
    // The stored slot number was 1, but Tester stands third in the room's list, so leaving has to
    // report slot 2.
    EXPECT_THAT(server.Drain(), ElementsAre(MakeFrame(ExitWaitingRoom, kRoom, 2, "Tester")));
    EXPECT_EQ(LocalSettings::CustomRoomID(), LocalSettings::kNoRoom);
}

TEST_F(SocialTest, ARoomThatClosesBeforeItsWindowHasLoadedLeavesNothingBehind) {
    Deliver(InfoWaitingRoom, kRoom, 2, "Ada", State::Host, "Tester", State::Ready);
    // Arrives with no frame in between, while the room's window is still loading. The window must
    // not open afterwards for a room that is gone.
    Deliver(CloseWaitingRoom);
    Step(5);
    EXPECT_TRUE(Hand::CanTap("CustomRoom_Btn"));
    EXPECT_EQ(LocalSettings::CustomRoomID(), LocalSettings::kNoRoom);

    Deliver(CreateWaitingRoom, ECreateWaitingRoomResult::Error, 0);
    EXPECT_EQ(Dismiss(), "The room could not be made.");
    Host();
    EXPECT_EQ(Seat(1), "Tester Host");
    // Tester's own room starts fresh: nobody from Ada's closed room is still seated.
    EXPECT_EQ(Seat(2), "- Empty");
}

TEST_F(SocialTest, AMemberWithNoBatteryStaysInTheLobbyAndIsNotWaitedFor) {
    Host();
    Player()->batteryCount = 0;
    Deliver(StartWaitingRoom, kRoom);
    Step(300);
    EXPECT_TRUE(LobbyScene::Current());
    // Leaving tells the others not to wait. Contains is used because other frames may be sent
    // during the 300 frames.
    EXPECT_THAT(server.Drain(), testing::Contains(MakeFrame(ExitWaitingRoom, kRoom, 0, "Tester")));
}

TEST_F(SocialTest, AGuestWhoLeavesAsTheHostStartsStaysInTheLobby) {
    Deliver(InfoWaitingRoom, kRoom, 2, "Ada", State::Host, "Tester", State::Ready);
    hand.Tap("CustomRoom_Popup/Exit_Btn");
    // The start reaches a guest who has asked to leave but has no confirmation yet. The wish to
    // leave must win over the start.
    Deliver(StartWaitingRoom, kRoom);
    Deliver(ExitWaitingRoom, "Tester", 1);
    Step(300);
    EXPECT_TRUE(Hand::CanTap("CustomRoom_Btn"));
    EXPECT_EQ(LocalSettings::CustomRoomID(), LocalSettings::kNoRoom);
}

TEST_F(SocialTest, AnInvitationLapsesInSilenceAndOutsideTheLobbyIsTurnedDown) {
    Deliver(InviteWaitingRoom, "Ada", "Tester", kRoom, 1);
    Deliver(InviteWaitingRoom, "Bob", "Tester", kRoom + 1, 3);
    // At 60 frames a second the invitation is still shown after 14 seconds and gone 70 frames
    // later, so it lapses at about 15. No answer is sent for it.
    Step(14 * 60);
    EXPECT_EQ(hand.Read("Notice_Label"), "Ada invites you to a match.");
    Step(70);
    EXPECT_FALSE(Hand::Sees("Notice_Label"));
    EXPECT_THAT(server.Drain(), IsEmpty());

    // Removes the lobby, so that accepting has no place to start from; the game then sends a
    // refusal although Accept was tapped.
    LobbyScene::Current()->Destroy();
    Step();
    Managers::UI().ShowPopupUIAsync<InviteResponse_Popup>();
    hand.Tap("Accept_Button");
    Step(3);
    EXPECT_EQ(Dismiss(), "You must be in the lobby to accept an invitation.");
    // Room kRoom + 1 and slot 3 belong to Bob's invitation: the latest one is answered, although
    // Ada's was the one on show earlier.
    EXPECT_THAT(server.Drain(),
                ElementsAre(MakeFrame(JoinWaitingRoom, kRoom + 1, 3, EJoinWaitingRoomResult::Reject, 0, 0)));
}

}  // namespace
