/*
 * Calls the functions of PacketTransmission and compares the bytes that reach the fixture's server
 * with frames written out by hand. Expect takes one frame from the server, so calls and
 * expectations must pair up in order, and a frame too many shows as a mismatch at the next Expect.
 * StartMatch supplies the GameController whose game data some frames read. The later tests cover
 * what is refused or held back, by looking at which frame arrives next.
 */
#include "Hex.h"
#include "foundation/options/LocalSettings.h"
#include "game/GameTest.h"
#include "match/GameController.h"
#include "match/Snapshot.h"
#include "network/CommunicationInfo.h"
#include "network/PacketTransmission.h"
#include "robots/Zarn_RobotBehavior.h"
#include "wire/FrameReader.h"

namespace {

using namespace PacketTransmission;

class SendersTest : public GameTest {
protected:
    // The name matters: the frame for leaving a waiting room ends with it.
    SendersTest() { SignIn({"me"}); }

    // All of the next frame between its start byte and its trailer: type, size, fields.
    void Expect(const std::string& written) {
        // The start byte and the trailer are added here but do count in the size that a test
        // writes. A frame without fields has size 0F, 15 bytes: 1 for the start, 4 each for type
        // and size, and 6 for the trailer.
        EXPECT_EQ(server.Receive(), Hex("4D" + written + "0E '<EOF>'")) << written;
    }
    // The reference points into the controller, so changes made through it are what the senders
    // see.
    static GameData& StartMatch() { return SceneObject::Create("Match")->Add<GameController>()->gameData; }
};

// A call and its frame per line.
// clang-format off
TEST_F(SendersTest, AccountShopAndRoomFrames) {
    // Numbers take four bytes, lowest first. The first field follows the size directly, and later
    // ones have a mark before them: 0C for a number, 0E for a text, 0F for a truth value of one
    // byte. The length of a text goes before it as a number.
    SendDisConnectedPacket();                       Expect("00000000 0F000000");
    SendReconnectionPacket("tok");                  Expect("03000000 17000000 03000000 0E 'tok'");
    SendSignInSuccessPacket(1);                     Expect("07000000 13000000 01000000");
    SendSignInFailPacket(1);                        Expect("08000000 13000000 01000000");
    SendSignUpFailNicknameSamePacket(1);            Expect("0B000000 13000000 01000000");
    SendBatteryShopInfoPacket();                    Expect("0E000000 0F000000");
    SendDailyAchievementInfoPacket(1);              Expect("12000000 13000000 01000000");
    SendNormalAchievementInfoPacket(1);             Expect("13000000 13000000 01000000");
    SendBatteryTimeRequestPacket();                 Expect("19000000 0F000000");
    // 2025 is 07E9 in hexadecimal, so its bytes are E9 07 00 00. The size is 15 + 4 + 5 * 5 = 44,
    // or 2C.
    SendBatteryTimeRegisterPacket(2025, 2, 3, 4, 5, 6);
        Expect("1B000000 2C000000 E9070000 0C 02000000 0C 03000000 0C 04000000 0C 05000000 0C 06000000");
    SendAchivementCompletionPacket(1000001);        Expect("32000000 13000000 41420F00");
    // Shares its type with the line above but has a text as well. An empty text still leaves its
    // length of 0 and its mark, which gives 15 + 4 + 5 + 1 = 25 bytes, or 19.
    SendAchievementCompletePacket(1, "");           Expect("32000000 19000000 01000000 0C 00000000 0E");
    SendAchievementProgressPacket(1, 2, true);      Expect("33000000 1A000000 01000000 0C 02000000 0F 01");
    // The same type as the line above without the truth value, hence two bytes fewer: 18 instead
    // of 1A.
    SendAchivementProgressPacket(1, 2);             Expect("33000000 18000000 01000000 0C 02000000");
    SendItemPurchasePacket(1);                      Expect("34000000 13000000 01000000");
    SendGoldPacket(256);                            Expect("35000000 13000000 00010000");
    SendDiamondPacket(1);                           Expect("36000000 13000000 01000000");
    // Negative numbers travel in two's complement, so -1 is four bytes of FF.
    SendBatteryPacket(-1);                          Expect("37000000 13000000 FFFFFFFF");
    SendShopPurchasePacket(EShopPurchase::Gold, 1); Expect("3B000000 18000000 04000000 0C 01000000");
    SendBatteryPurchasePacket(500, 3);              Expect("3C000000 18000000 F4010000 0C 03000000");
    SendUserDataForMovingLobbyPacket();             Expect("3E000000 0F000000");
    SendDeleteUserPacket("abc");                    Expect("3F000000 17000000 03000000 0E 61 62 63");
    SendAdsWatch();                                 Expect("43000000 0F000000");
    SendRequestBenefit(EBenefitType::Pack1Battery); Expect("49000000 13000000 00000000");
    SendRequestGameUserInfoInitPacket();            Expect("4D000000 0F000000");
    SendLevelInfoPacket();                          Expect("4E000000 0F000000");
    // The length counts bytes and not characters: this single character takes three in UTF-8.
    SendRequestFriendAddPacket("가");               Expect("50000000 17000000 03000000 0E EAB080");
    SendConfirmFriendAddPacket("a", 2);             Expect("51000000 1A000000 01000000 0E 'a' 0C 02000000");
    SendDeleteFriendPacket("a");                    Expect("52000000 15000000 01000000 0E 'a'");
    SendFriendRequestListPacket();                  Expect("53000000 0F000000");
    SendLoginFriendListPacket();                    Expect("54000000 0F000000");
    SendFriendListPacket();                         Expect("55000000 0F000000");
    SendCreateWaitingRoomPacket(1, 2);              Expect("56000000 18000000 01000000 0C 02000000");
    SendInviteMyWaitingRoomPacket("a", 3);          Expect("57000000 1A000000 01000000 0E 'a' 0C 03000000");
    SendJoinWaitingRoomPacket(9, 1, EJoinWaitingRoomResult::Reject, 3, 4);
        Expect("59000000 27000000 09000000 0C 01000000 0C 02000000 0C 03000000 0C 04000000");
    // The call passes two numbers, and the length and text of the signed-in name are added to
    // them.
    SendExitWaitingRoomPacket(9, 1);                Expect("5A000000 20000000 09000000 0C 01000000 0C 02000000 0E 'me'");
    SendStartWaitingRoomPacket(9);                  Expect("5D000000 13000000 09000000");
    SendReadyToWaitingRoom(9, 1);                   Expect("5E000000 18000000 09000000 0C 01000000");
}

TEST_F(SendersTest, MatchFrames) {
    // Without a match this must send nothing. A frame sent here would satisfy the first Expect
    // below, and the one left over would make the next line fail.
    SendInternetConnectionCheckPacket();
    StartMatch();
    SendInternetConnectionCheckPacket();            Expect("02000000 0F000000");
    SendMatchingRequestPacket(1, 2);                Expect("1E000000 18000000 01000000 0C 02000000");
    SendCancelSearchingEnemyPlayerPacket();         Expect("20000000 0F000000");
    SendPlayerExitPacket();                         Expect("21000000 0F000000");
    // The first 13000000 is the size, 19 bytes, and the second is the card's own number.
    SendFieldReadyCompletionPacket(Card::EMP);      Expect("22000000 13000000 13000000");
    // The leading 0 is not an argument of the call. Several match frames below start with the same
    // extra field.
    SendCharacterPositionPacket(1, 2, 3);           Expect("24000000 22000000 00000000 0C 01000000 0C 02000000 0C 03000000");
    SendCharacterPositionCompletionPacket();        Expect("25000000 0F000000");
    Zarn_RobotBehavior order;
    // The direction is sent as text with one decimal. -0.001 rounds to 0.0 and must not keep its
    // minus sign, which makes the text 16 characters long, written as 10 in the frame.
    order.direction = {-0.7071F, -0.001F, 0.7071F};
    order.behaviourPoints = 3;
    order.behaviourType = BehaviourType::Attack;
    SendBehaviorOrderPacket(4, order);
        Expect("26000000 42000000 00000000 0C 04000000 0C 00000000 0C 00000000 0C 03000000"
               "0C 10000000 0E '(-0.7, 0.0, 0.7)' 0C 02000000");
    SendBehaviorOrderCompletionPacket();            Expect("27000000 0F000000");
    SendVictoryPointPacket(1, 2);                   Expect("28000000 1D000000 00000000 0C 01000000 0C 02000000");
    SendSimulationCompletionPacket();               Expect("29000000 0F000000");
    SendModuleActivePacket(2, 1);                   Expect("2A000000 1D000000 00000000 0C 02000000 0C 01000000");
    SendModuleUnActivePacket(2, 1);                 Expect("2B000000 1D000000 00000000 0C 02000000 0C 01000000");
    SendMobileActivePacket(2);                      Expect("30000000 13000000 02000000");
    SendMobileUnActivePacket(2);                    Expect("31000000 13000000 02000000");
    SendAttackPacket(1, 9);                         Expect("38000000 1D000000 00000000 0C 01000000 0C 09000000");
    SendAttackSuccessPacket(1, 9);                  Expect("39000000 1D000000 00000000 0C 01000000 0C 09000000");
    SendKillPacket(9, 1, 2);                        Expect("3A000000 22000000 00000000 0C 09000000 0C 01000000 0C 02000000");
    SendUseEmoticon(1, 9000001);                    Expect("40000000 1D000000 00000000 0C 01000000 0C 41548900");
}
// clang-format on

TEST_F(SendersTest, SnapshotFrames) {
    GameData& game = StartMatch();
    // The four values differ from one another, so fields written in the wrong order would be
    // noticed.
    game.round = 9;
    game.AmargeddonCount = 8;
    game.AmargeddonPlayer = 2;
    game.remainRoundCountToVpSetup = 4;
    const std::string round = "09000000 0C 08000000 0C 02000000 0C 04000000";
    // Without lists the frame ends after the four values: 15 + 4 + 3 * 5 = 34 bytes, or 22.
    SendTotalTurnOverPacket();
    Expect("2C000000 22000000" + round);

    const TileData tile{40, TileType::pits, Card::BOMB, 1, true, false, true, 2, 5};
    // The last member, 5, does not travel last: it is written after the 4 and before the length of
    // the text. The tile above is written in the order of its members.
    const RobotData robot{41, 1, Card::SHIELD, 2, Card::DODGE, 3, 4, 3, "(x)", true, 6, 7, 5};
    const PlayerData player{1, 2, PlayerType::HOSTPLAYER, true};
    // Tiles and robots are each preceded by their count, here 1, while the four players follow one
    // another without any count.
    SendTotalTurnOverPacket({tile}, {robot}, {player, player, player, player});
    const std::string playerBytes = "0C 01000000 0C 02000000 0C 03000000 0F 01";
    Expect("2C000000 D1000000" + round +
           "0C 01000000  0C 28000000 0C 03000000 0C 0B000000 0C 01000000 0F 01 0F 00 0F 01 0C 02000000 0C 05000000"
           "0C 01000000  0C 29000000 0C 01000000 0C 0C000000 0C 02000000 0C 0D000000 0C 03000000 0C 04000000"
           "0C 05000000 0C 03000000 0E '(x)' 0F 01 0C 06000000 0C 07000000" +
           playerBytes + playerBytes + playerBytes + playerBytes);
}

TEST_F(SendersTest, SignInCarriesTheTimeAndKeepsTheTokenOutOfTheLog) {
    const LogRecorder log;
    SendSignInPacket(kToken);
    SendSignUpPacket(kToken, "nick");
    // A text with <EOF> in it is refused, and the loop below accordingly looks for two frames
    // only. The refusal is logged, which is one more place where the token could slip out.
    SendReconnectionPacket(fmt::format("{}<EOF>", kToken));

    for (const std::string head : {"4D 06000000 3E000000 0C000000 0E 'secret-token' 0C",
                                   "4D 09000000 48000000 0C000000 0E 'secret-token' 0C 04000000 0E 'nick' 0C"}) {
        const Bytes frame = server.Receive().value();
        // Starts reading right after the known head, where the first number of the time begins.
        ByteConverter::Cursor at{static_cast<int>(Hex(head).size())};
        EXPECT_EQ(Bytes(frame.begin(), frame.begin() + at.index), Hex(head));
        const auto next = [&] { return ByteConverter::ToInt(frame, at); };
        // The calls inside the braces are evaluated from left to right, so the six numbers are
        // read in the order they were sent. A minute of tolerance allows for the time between
        // sending and checking.
        EXPECT_LT(std::abs(DateTime::Now().SecondsSince({next(), next(), next(), next(), next(), next()})), 60);
    }
    EXPECT_EQ(log.Count(kToken), 0);
}

TEST_F(SendersTest, RefusesAFrameThatWouldBreakTheStream) {
    const LogRecorder log;
    // The receiver would take the <EOF> inside the name for the trailer and cut the frame there.
    SendRequestFriendAddPacket("a<EOF>b");
    // With 20 bytes around the text, the frame would be 8001 bytes long.
    SendRequestFriendAddPacket(std::string(7981, 'x'));
    SendAdsWatch();
    // This frame being the first to arrive shows that no part of the refused ones was sent.
    Expect("43000000 0F000000");
    EXPECT_EQ(log.Count("RequestFriendAdd is not sent"), 2);
}

// A phase that reports GameOver and whose action ends at once, so it can be entered without
// playing a match.
struct OverPhase : PhaseBase {
    OverPhase() : PhaseBase(Define::Phase::GameOver) {}
    Routine Action(GameData& /*data*/) override { co_return; }
};

TEST_F(SendersTest, AnEndlessOrFinishedGameHoldsReportsBack) {
    StartMatch().isEndlessGame = true;
    SendVictoryPointPacket(1, 1);
    GameController::instance->phaseObject = GameController::instance->sceneObject;
    GameController::instance->ChangePhase<OverPhase>();
    // The change of phase takes effect while stepping, so the reports below have to wait for it.
    ASSERT_TRUE(StepUntil([] { return GameController::PhaseType() == Define::Phase::GameOver; }));

    SendKillPacket(1, 1, 2);
    SendMobileUnActivePacket(1);
    SendTotalTurnOverPacket({}, {}, std::vector<PlayerData>(4));
    SendUseEmoticon(1, 1);
    SendTotalTurnOverPacket();
    // The victory points, the kill, the mobile report and the turn's end with its lists are
    // missing. The emoticon and the plain end of the turn still go out, in the order of the calls.
    EXPECT_EQ(server.DrainTypes(), (std::vector{EPacketType::UseEmoticonPacket, EPacketType::TotalTurnOverPacket}));
    // The flag has to be cleared even though the frame that reports it was held back.
    EXPECT_FALSE(CommunicationInfo::IsMobileActive);
}

struct AnyScene : BaseScene {
    void Clear() override {}
    float Progress() const override { return 1; }
    bool IsDone() const override { return true; }
};

// Each round sends an advert frame and then a connection check, so the first frame to arrive tells
// whether the advert was held back.
TEST_F(SendersTest, TrainingAndTheTutorialMatchSendOnlyConnectionChecks) {
    StartMatch();
    const Ref<AnyScene> scene = SceneObject::Create("Scene")->Add<AnyScene>();
    const auto play = [&](Define::Scene type, int tutorialDone, int training) {
        scene->SceneType = type;
        Settings::SetInt(SettingKey::kTutorialDone, tutorialDone);
        Settings::SetInt(SettingKey::kTrainingMode, training);
        SendAdsWatch();
        SendInternetConnectionCheckPacket();
    };
    play(Define::Scene::GameScene, 0, 0);
    Expect("02000000 0F000000");
    play(Define::Scene::Lobby, 1, 1);
    Expect("02000000 0F000000");
    // The tutorial is unfinished here too, but outside the game scene that holds nothing back, so
    // the advert frame comes first.
    play(Define::Scene::Title, 0, 0);
    Expect("43000000 0F000000");
}

}  // namespace
