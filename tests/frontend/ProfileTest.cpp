/*
 * Checks the figures, pictures and rates on the profile and rank popups. The player's record is
 * set by hand after the server's answer has arrived, and each label is then read back by name and
 * compared with its expected text.
 */
#include "engine/ui/Sprite.h"
#include "frontend/profile/ProfilePopups.h"
#include "frontend/profile/RankViews.h"
#include "game/MenuTest.h"
#include "network/PacketTransmission.h"

namespace {

class ProfileTest : public MenuTest {
protected:
    using Texts = std::vector<std::string>;

    ProfileTest() { walk.ToLobby("Ada"); }

    Texts Read(const Texts& labels) {
        Texts texts;
        for (const std::string& label : labels) texts.push_back(hand.Read(label));
        return texts;
    }

    Texts ReadProfile() {
        return Read({"Background/Nickname_Label", "TotalPlayCount_Label", "WinPlayCount_Label", "DefeatPlayCount_Label",
                     "KillCount_Label", "DeathCount_Label"});
    }

    // Past the lobby's own request for the account, whose answer would replace the figures.
    void SetRecord(int plays, int wins) {
        // A count of -1 cannot come from the server, and a new account has played 0 matches.
        // Seeing 0 therefore proves that the answer has replaced the figures, and only then are
        // the test's own values put in.
        Player()->playCount = -1;
        PacketTransmission::SendFriendRequestListPacket();
        walk.Await("the account", [] { return Player()->playCount == 0; });
        Player()->playCount = plays;
        Player()->victoryCount = wins;
    }

    std::string PictureOf(std::string_view path) { return hand.WaitFor(path)->Get<Sprite>()->Name(); }
};

TEST_F(ProfileTest, EachFigureStandsUnderItsOwnCaption) {
    SetRecord(9, 3);
    // Set after SetRecord, whose awaited answer would otherwise overwrite them.
    Player()->killCount = 14;
    Player()->deathCount = 11;
    hand.Tap("Profile_Btn");
    Look("profile-own");
    // Defeats are derived, not stored: 9 matches less 3 victories gives 6.
    EXPECT_EQ(ReadProfile(), (Texts{"Ada", "9", "3", "6", "14", "11"}));
    hand.Tap("MyProfile_Popup/Exit_Btn");

    Managers::UI().ShowPopupUIAsync<OtherPlayerProfile_Popup>(Player(), [](Ref<OtherPlayerProfile_Popup> popup) {
        // Defeats come before victories in this list, while the popup is read with victories
        // first: 700 and 550 therefore appear below as 550 and 700. Distinct numbers make a
        // swapped caption visible.
        popup->SetInfo({"WWWWWWWWWWWW", 4, 1250, 700, 550, 2048, 1999, "[FF0000]Empty"});
    });
    Look("profile-other");
    EXPECT_EQ(ReadProfile(), (Texts{"WWWWWWWWWWWW", "1250", "550", "700", "2048", "1999"}));
    EXPECT_EQ(hand.Read("StateMSG_Label"), "[FF0000]Empty");
    hand.Tap("OtherPlayerProfile_Popup/Exit_Btn");
    hand.WaitUntilGone("StateMSG_Label");
}

TEST_F(ProfileTest, AChosenPictureShowsAtOnceAndAtTheNextStart) {
    hand.Tap("ProfilePicture_Btn");
    hand.Tap("Picture3_Btn");
    Look("profile-pictures");
    EXPECT_EQ(PictureOf("ProfilePicture_Btn"), "ProfileArt003");
    // Equal results mean that the only mark in the whole picture list is the one on the third
    // picture.
    EXPECT_EQ(Hand::FindAll("PictureItemRoot/Chosen"), Hand::FindAll("Picture3_Btn/Chosen"));

    StartGame();
    walk.ToLobby("Ada");
    EXPECT_EQ(PictureOf("ProfilePicture_Btn"), "ProfileArt003");
    hand.Tap("Profile_Btn");
    EXPECT_EQ(PictureOf("Picture_Sprite"), "ProfileArt003");
}

// Three wins in 9 matches give 33.3. No attacks were made, so the hit rate would divide by zero
// and must read as zero instead. The two views write it differently: "0.0" in the popup, "0%" in
// the older one.
TEST_F(ProfileTest, RatesHaveOneDecimalAndAreZeroWithoutTries) {
    SetRecord(9, 3);
    Managers::UI().ShowPopupUIAsync<Rank_Popup>();
    Build(R"({"components": {"Panel": {}, "RankUI": {
        "playerNickName": "Other", "playCount": "Other", "kilCount": "Other", "coinCount": "Other", "DeathCount": "Other",
        "winPercent": "OlderWins", "attackSuccessPercent": "OlderHits"
    }}, "children": [
        {"name": "Other", "extends": "templates/Kit/Text"}, {"name": "OlderWins", "extends": "templates/Kit/Text"},
        {"name": "OlderHits", "extends": "templates/Kit/Text"}
    ]})");
    Look("rank");
    EXPECT_EQ(Read({"WinRateValue_Label", "TotalAttackRateValue_Label", "OlderWins", "OlderHits"}),
              (Texts{"33.3", "0.0", "33.3%", "0%"}));
}

}  // namespace
