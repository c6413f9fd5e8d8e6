/*
 * Plays the title screen from consent to a signed-in account: the TitleTest cases tap and type at
 * widgets by name, then wait for the widget that shows the next stage. The path taken depends on
 * state put in place beforehand, in Settings, SecureStore, the server's database or the content
 * address, so those writes must precede the wait that relies on them. StartGame begins another
 * start within one test, and a stored sign-in carries over to it. The table of nicknames needs no
 * screen at all.
 */
#include <memory>

#include "engine/storage/Crypto.h"
#include "engine/storage/SecureStore.h"
#include "foundation/options/Configuration.h"
#include "foundation/options/LocalSettings.h"
#include "frontend/title/Nickname.h"
#include "frontend/title/SignInServices.h"
#include "game/GameTest.h"
#include "game/MenuTest.h"
#include "server/account/Database.h"
#include "support/WebServer.h"

namespace {

class TitleTest : public MenuTest {
protected:
    // Lists the one file as the content to download.
    static std::string Manifest(const std::string& file) {
        // fmt turns doubled braces into single ones. Size and hash come from the string itself, so
        // a test must serve that same string for the entry to match.
        return fmt::format(R"({{"files": [{{"path": "extra.txt", "size": {}, "sha256": "{}", "labels": ["DLC"]}}]}})",
                           file.size(), Crypto::ToHex(Crypto::Sha256(file)));
    }

    void SkipConsent() { Settings::SetInt(SettingKey::kTosAgreement, 1); }

    // Gets to the entry only while no account is stored for the sign-in; otherwise the tap leads
    // on to the start button.
    void OpenNicknameEntry() {
        SkipConsent();
        hand.Tap("Google_Btn");
        walk.AwaitButton("AccountMaker_Popup/Ok_Btn");
    }

    void Submit(std::string_view nickname) {
        hand.Type("Nickname_InputField", nickname);
        hand.Press(Key::Return);
    }
};

TEST(Nickname, IsJudgedByLengthFirst) {
    using enum Nickname::Flaw;
    // The bounds are 2 and 12: the backtick case has exactly 12 characters and passes.
    // "thirteen-long" has 13 and a forbidden hyphen, yet gives Length, which proves the order of
    // the checks. "é" is two bytes in UTF-8 but still too short, so bytes are not what is counted,
    // while the single emoji is long enough and fails by Character, as a count in UTF-16 units
    // would have it.
    const std::pair<const char*, Nickname::Flaw> cases[] = {
        {"ab", None},      {"007", None},      {"A_b`34567890", None}, {"", Length},
        {"a", Length},     {"é", Length},      {"a b", Character},     {"a-b", Character},
        {"aé", Character}, {"a[b", Character}, {"😀", Character},       {"thirteen-long", Length},
    };
    for (const auto& [nickname, flaw] : cases) EXPECT_EQ(Nickname::Check(nickname), flaw) << nickname;
}

TEST_F(TitleTest, ConsentNeedsBothTicks) {
    hand.Tap("TOSToggle");
    EXPECT_FALSE(Hand::CanTap("TOS_Popup/Confirm_Btn"));
    hand.Tap("PCToggle");
    EXPECT_TRUE(Hand::CanTap("TOS_Popup/Confirm_Btn"));
    hand.Tap("TOSToggle");
    EXPECT_FALSE(Hand::CanTap("TOS_Popup/Confirm_Btn"));
    // The sign-in button must stay away for as long as consent is not confirmed.
    EXPECT_FALSE(Hand::Sees("Google_Btn"));

    // The first press of Back opens the exit question and the second one dismisses it, without
    // leaving the game.
    hand.PressBack();
    hand.WaitFor("Exit_Popup/Yes_Btn");
    hand.PressBack();
    hand.WaitUntilGone("Exit_Popup/Yes_Btn");
}

TEST_F(TitleTest, TheAccountIsThereAtTheNextStartWithoutATap) {
    // Recording starts before the sign-in, so the count at the end covers both starts: the token
    // must appear in no log line of either.
    const LogRecorder log;
    walk.SignIn("Ada");
    const std::string token = Player()->userToken;
    // As after quitting in the middle of a training match.
    Settings::SetInt(SettingKey::kTrainingMode, 1);
    Step();

    StartGame();
    walk.AwaitButton("GameStart_Btn");
    EXPECT_EQ(Player()->nickName, "Ada");
    EXPECT_EQ(Player()->userToken, token);
    EXPECT_EQ(log.Count(token), 0);
}

TEST_F(TitleTest, LoggingOutAndInAgainLoadsTheAccountAnew) {
    walk.SignIn("Ada");
    const int gold = Player()->goldCount;
    hand.Tap("Logout_Btn");
    EXPECT_EQ(Settings::GetInt(SettingKey::kLoginType), 0);
    // The zero here gives the last check its meaning: the gold seen after the second sign-in was
    // loaded, not left over.
    EXPECT_EQ(Player()->goldCount, 0);

    hand.Tap("Google_Btn");
    walk.AwaitButton("GameStart_Btn");
    EXPECT_EQ(Player()->goldCount, gold);
}

TEST_F(TitleTest, ABadOrTakenNicknameCanBeCorrected) {
    walk.SignIn("Ada");
    // The first sign-in makes "Ada" a taken name on the server. Without the local account, the
    // next sign-in asks for a nickname instead of finding Ada again.
    SecureStore::Delete("LOCAL_ACCOUNT");
    hand.Tap("Logout_Btn");
    OpenNicknameEntry();

    // "A" is too short and "A da" has a space. "Ada" passes both rules, so its refusal comes from
    // the name being taken.
    const std::pair<const char*, std::string> refusals[] = {{"A", "NicknameLimitLengthExceeded_Popup"},
                                                            {"A da", "InvalidNickname_Popup"},
                                                            {"Ada", "DuplicateNickname_Popup"}};
    for (const auto& [nickname, notice] : refusals) {
        Submit(nickname);
        walk.AwaitButton(notice + "/Ok_Btn");
        Look(notice);
        hand.Tap(notice + "/Ok_Btn");
        hand.WaitFor("AccountMaker_Popup/Ok_Btn");
        Step(2);
        // With the focus back in the field, the player can type a correction at once.
        EXPECT_TRUE(Input::HasTextFocus()) << "after " << notice;
    }
    Submit("Grace");
    walk.AwaitButton("GameStart_Btn");
    EXPECT_EQ(Player()->nickName, "Grace");
}

// A full disk does the same: the server cannot store the account, and has no answer for that.
TEST_F(TitleTest, AnAccountThatTheServerCannotStoreCanBeMadeLater) {
    OpenNicknameEntry();
    {
        server::Database writer(ServerDatabaseFile());
        // SQLite allows one writer at a time, and BEGIN IMMEDIATE takes that place at once, so the
        // server's own write fails while this block lasts.
        writer.RunScript("BEGIN IMMEDIATE");
        Submit("Ada");
        walk.AwaitButton("Google_Btn");
        EXPECT_TRUE(Hand::Sees("Failure_Label"));
    }
    // The lock went with the writer at the end of the block, so the same nickname succeeds now.
    hand.Tap("Google_Btn");
    walk.AwaitButton("AccountMaker_Popup/Ok_Btn");
    Submit("Ada");
    walk.AwaitButton("GameStart_Btn");
    EXPECT_EQ(Player()->nickName, "Ada");
}

TEST_F(TitleTest, DeveloperKeysRestWhileANicknameIsTyped) {
    OpenNicknameEntry();
    hand.Press(Key::D);
    hand.Press(Key::L);
    EXPECT_EQ(Settings::GetInt(SettingKey::kTutorialDone), 0);
    // The login type must survive the L, as the tutorial setting must survive the D.
    EXPECT_TRUE(Settings::Has(SettingKey::kLoginType));

    Submit("Ada");
    walk.AwaitButton("GameStart_Btn");
    // The same key does act once the entry is gone, so the earlier check did not pass merely
    // because D does nothing.
    hand.Press(Key::D);
    EXPECT_EQ(Settings::GetInt(SettingKey::kTutorialDone), 1);
}

TEST_F(TitleTest, ASignInThatCannotGoOnLeadsBackToTheButton) {
    // The flag says whether an Apple user id is stored as well: Apple must fall back to the button
    // with and without one.
    const std::pair<LoginType, bool> stored[] = {
        {LoginType::Facebook, false}, {LoginType::Apple, false}, {LoginType::Apple, true}};
    for (const auto& [type, hasUserId] : stored) {
        StartGame();
        SkipConsent();
        Settings::SetInt(SettingKey::kLoginType, static_cast<int>(type));
        if (hasUserId) SecureStore::Set(SettingKey::kAppleSignIn, "someone");
        walk.AwaitButton("Google_Btn");
    }

    // Authenticating ahead of the button makes the next tap fail. The tap inside OpenNicknameEntry
    // then has to get through, so one failure does not block later attempts.
    GamesServicesClient::active->Authenticate(Player(), [](bool /*success*/) {});
    Step(2);
    hand.Tap("Google_Btn");
    hand.WaitFor("Failure_Label");
    Look("sign-in-failed");
    OpenNicknameEntry();
}

TEST_F(TitleTest, DownloadsTheContentThatTheSizeQueryFinds) {
    WebServer web;
    const std::string file(512 * 1024, 'x');
    web.SetPage("/manifest.json", Manifest(file));
    web.SetPage("/extra.txt", file);
    Configuration::Get().contentAddress = web.Url();
    SkipConsent();

    walk.AwaitButton("Download_Popup/Ok_Btn");
    Look("download");
    // 512 * 1024 bytes are 524288, half of the 1048576 in a megabyte as counted here.
    EXPECT_EQ(hand.Read("Size_Label"), "(0.50MB)");
    EXPECT_FALSE(Hand::Sees("Google_Btn"));
    hand.Tap("Download_Popup/Ok_Btn");
    walk.AwaitButton("Google_Btn");
    EXPECT_TRUE(Content::Exists("extra.txt"));
    EXPECT_FALSE(Hand::Sees("DownloadFailed_Popup"));
}

// The game starts with what it has, and asks again at the next start.
TEST_F(TitleTest, AFailedSizeQueryOrDownloadIsNoticedAndTheStartGoesOn) {
    const std::string file(512 * 1024, 'x');
    const struct {
        const char* what;
        std::string manifest;
        bool isListening;
    } failures[] = {
        {"nothing listens", "", false},
        {"no list of the content", "", true},
        {"a file that is not there", Manifest(file), true},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.what);
        StartGame();
        SkipConsent();
        auto web = std::make_unique<WebServer>();
        // Without a manifest the server runs but has no such page, which is the second case. In
        // the third the list is there and the file it names is not, so the failure comes only
        // after the player accepts the download.
        if (!failure.manifest.empty()) web->SetPage("/manifest.json", failure.manifest);
        Configuration::Get().contentAddress = web->Url();
        // The address was read while the server was up; now nothing answers there.
        if (!failure.isListening) web.reset();
        const LogRecorder log;

        if (!failure.manifest.empty()) {
            walk.AwaitButton("Download_Popup/Ok_Btn");
            hand.Tap("Download_Popup/Ok_Btn");
        }
        walk.AwaitButton("DownloadFailed_Popup/Ok_Btn");
        // The sign-in screen comes up beneath the notice.
        hand.WaitFor("Google_Btn");
        // The recorder is new in each round, so this counts one start: a failure must not bring up
        // the title's UI twice.
        EXPECT_EQ(log.Count("Load Title Scene UI"), 1);
        EXPECT_FALSE(Content::Exists("extra.txt"));
        Look("download-failed");
        hand.Tap("DownloadFailed_Popup/Ok_Btn");
        walk.AwaitButton("Google_Btn");
    }
    hand.Tap("Google_Btn");
    walk.AwaitButton("AccountMaker_Popup/Ok_Btn");
}

}  // namespace
