/*
 * Works the friend and room windows through Hand, and compares what they show with what the caller
 * expects. Readings are repeated frame by frame in Expect or Client::WaitUntil, so callers need no
 * waits of their own for them. The friend methods open their window and close it again, so one can
 * follow another; the room methods leave the room open, so Invite and ExpectSeats need one open
 * already.
 */
#include "autoplay/social/SocialHand.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/LocalSettings.h"
#include "foundation/util/Util.h"
#include "frontend/social/CustomRoomManagement.h"

namespace {

// In seconds. Whatever a caller waits for with Expect has to happen within it, the lapse of an
// invitation too.
constexpr float kPatience = 20;

std::string TextOf(Ref<SceneObject> parent, const std::string& label) {
    return Util::FindChild<Label>(parent, label, true)->Text();
}

}  // namespace

// The sentence is looked up at run time, hence fmt::runtime. fmt ignores an argument that the
// sentence has no place for, so sentences without {} come out unchanged.
std::string SocialHand::Notice(const char* sentence, const std::string& nickname) {
    return fmt::format(fmt::runtime(Localized(sentence)), nickname);
}

// The sentence is the notice to expect, so a request that is turned down is tested the same way as
// one that goes through.
void SocialHand::AskToBeFriends(const std::string& nickname, std::string_view sentence) {
    hand_.Tap("Friends_Btn");
    hand_.Type("AddFriends_InputField", nickname);
    Look("friends-typing");
    hand_.Tap("AddFriends_Btn");
    ConfirmNotice("FriendsAddResult_Popup", sentence);
    hand_.Tap("Community_Popup/Exit_Btn");
}

void SocialHand::AnswerRequest(const std::string& nickname, bool accept) {
    hand_.Tap("Friends_Btn");
    hand_.Tap("FriendsRequestList_Btn");
    hand_.WaitFor("Refresh_Btn");
    Look("requests-unchecked");
    hand_.Tap("Refresh_Btn");
    TapInRow("FriendsRequestItem", nickname, accept ? "Accept_Btn" : "Deny_Btn");
    if (accept) ConfirmNotice("FriendsConfirmResult_Popup", Notice("{} 님과 친구가 되었습니다.", nickname));
    // Keeps the window open until the answer has taken the row out of the list, for a refusal has
    // no notice to wait for.
    client_.WaitUntil("the request to go", [&] {
        return std::ranges::none_of(Hand::FindAll("FriendsRequestItem"),
                                    [&](Hand::Target row) { return TextOf(row, "NickName_Label") == nickname; });
    });
    hand_.Tap("FriendsRequestList_Popup/Close_Btn");
    hand_.Tap("Community_Popup/Exit_Btn");
}

void SocialHand::DeleteFriend(const std::string& nickname) {
    hand_.Tap("Friends_Btn");
    TapInRow("FriendsItem", nickname, "Delete_Btn");
    hand_.Tap("Community_Popup/Exit_Btn");
}

void SocialHand::ExpectFriends(const Texts& nicknames) {
    hand_.Tap("Friends_Btn");
    hand_.WaitFor("Community_Popup/Exit_Btn");
    ExpectRows("FriendsItem", nicknames);
    hand_.PressBack();
}

void SocialHand::OpenRoom() {
    hand_.Tap("CustomRoom_Btn");
    hand_.WaitFor("CustomRoom_Popup/Start_Btn");
}

void SocialHand::Invite(const std::string& nickname, std::string_view sentence) {
    TapInRow("InviteItem", nickname, "Invite_Btn");
    ConfirmNotice("InviteTryResult_Popup", sentence);
}

void SocialHand::AnswerInvitation(const std::string& host, bool accept) {
    Expect("the invitation", {Notice("{} 님이 초대하셨습니다.", host)},
           [this] { return Texts{hand_.Read("InviteResponse_Popup/Notice_Label")}; });
    Look("invitation");
    hand_.Tap(accept ? "Accept_Button" : "Deny_Button");
}

void SocialHand::ExpectSeats(const Texts& seats) {
    Expect("the seats", seats, [this] {
        Texts shown;
        for (int seat = 1; seat <= CustomRoomManagement::kSeats; ++seat) {
            const std::string nickname = hand_.Read(fmt::format("CustomRoom_Popup/NickName_Label{}", seat));
            const std::string state = hand_.Read(fmt::format("CustomRoom_Popup/State_Label{}", seat));
            // An empty seat is "-" alone, whatever its state label says. Otherwise "Ada" and
            // "Host" become "Ada Host". The caller must name all kSeats seats.
            shown.push_back(nickname == "-" ? nickname : fmt::format("{} {}", nickname, state));
        }
        return shown;
    });
    Look("room");
}

void SocialHand::ExpectNoRoom() {
    client_.WaitUntil("the room to close", [] {
        return Hand::CanTap("CustomRoom_Btn") && LocalSettings::CustomRoomID() == LocalSettings::kNoRoom &&
               LocalSettings::CustomRoomMySlotNumber() == LocalSettings::kNoRoom;
    });
}

void SocialHand::ExpectRows(std::string_view cell, const Texts& nicknames) {
    // Rows are made one a frame, so a list that is too long looks right for a moment.
    client_.Wait(0.5F);
    Expect(cell, nicknames, [cell] {
        Texts shown;
        for (const Hand::Target& row : Hand::FindAll(cell)) shown.push_back(TextOf(row, "NickName_Label"));
        // The order of the rows does not count, but the caller must give the names sorted, or the
        // comparison fails until time runs out.
        std::ranges::sort(shown);
        return shown;
    });
    Look(cell);
}

void SocialHand::TapInRow(std::string_view cell, const std::string& nickname, std::string_view button) {
    Hand::Target found;
    client_.WaitUntil(fmt::format("{} of {}", cell, nickname), [&] {
        for (const Hand::Target& row : Hand::FindAll(cell)) {
            if (TextOf(row, "NickName_Label") == nickname) found = row;
        }
        return static_cast<bool>(found);
    });
    Look(cell);
    // Searches inside the row that was found, as the rows share their button names.
    hand_.Tap(Util::FindChild(found, std::string(button), true));
}

void SocialHand::ConfirmNotice(const std::string& popup, std::string_view sentence) {
    Expect(popup, {std::string(sentence)}, [&] { return Texts{hand_.Read(popup + "/Notice_Label")}; });
    Look(popup);
    hand_.Tap(popup + "/Confirm_Button");
}

void SocialHand::Look(std::string_view name) {
    // What has just been made gets its texts when it starts.
    client_.Wait(0.1F);
    // Goes through all shown widgets, so a flawed text outside the window just opened fails it
    // too.
    for (const Ref<Widget>& widget : Ui::ShownWidgets()) {
        const Ref<Label> label = widget.As<Label>();
        if (!label || label->Flaws().empty()) continue;
        throw PlayFailure(fmt::format("{}: {}", label->sceneObject->Path(), label->Flaws().front()));
    }
    client_.Screenshot(name);
}

void SocialHand::Expect(std::string_view what, const Texts& expected, const std::function<Texts()>& read) {
    // Reads before it steps, so a reading that is right already costs no frame. With n frames of
    // patience it makes n steps and n + 1 comparisons. The patience is counted in frames, so a
    // slow machine does not use it up.
    for (Time::FrameNumber left = Time::FramesFor(kPatience); read() != expected; --left) {
        if (left == 0) {
            throw PlayFailure(
                fmt::format("{}: expected [{}], saw [{}]", what, fmt::join(expected, ", "), fmt::join(read(), ", ")));
        }
        client_.Step();
    }
}
