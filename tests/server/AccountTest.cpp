/*
 * Accounts are tested against a server built by the fixture: sign-up and sign-in, malformed
 * frames, purchases, achievements, batteries and reset. A test sends numbered messages through one
 * or more clients and compares the types and fields that come back. Take() empties a client's
 * inbox and makes that batch the one Read() and Fields() search, so it has to come before them.
 * Time passes through Wait(), and Restart() destroys the server, so that its next use builds
 * another from settings and databaseFile. The last test checks level arithmetic alone.
 */
#include <fstream>

#include "ServerTest.h"

namespace {

using AccountTest = ServerTest;

constexpr int kSkin = 2, kEmoticon = 3, kGold = 4, kBattery = 6;
constexpr Seconds kDay(24 * 60 * 60);

TEST_F(AccountTest, SignsUpOnceAndKeepsTheAccountButNotTheToken) {
    const TemporaryFolder folder;
    // Server() passes this path on when it first builds the server, so it has to be set before
    // anyone connects.
    databaseFile = folder.path / "accounts.db";
    Client& stranger = Connect();
    stranger.Send(6, "token-Ann", kClientTime);
    EXPECT_THAT(stranger.Take(), ElementsAre(8));
    SignUp("Ann").Send(60, 40, 1);

    Restart();
    FrameReader answer = SignIn("Ann").Read(7);
    EXPECT_EQ(answer.Text(), "Ann");
    // The purchase has survived the restart: 5 + 1 = 6 batteries and 500 - 40 = 460 gold.
    EXPECT_THAT(ReadInts(answer, 6), ElementsAre(6, 460, 50, 0, 1, 0));

    Restart();
    std::ifstream file(databaseFile);
    const std::string stored(std::istreambuf_iterator<char>(file), {});
    EXPECT_THAT(stored, testing::HasSubstr("Ann"));
    EXPECT_THAT(stored, testing::Not(testing::HasSubstr("token-Ann")));
}

TEST_F(AccountTest, RefusesTakenAndIllegalNicknames) {
    SignUp("Ann");
    // Twelve characters, among them an underscore and a backtick, are accepted; "thirteen_long"
    // below is one too long, and "aNN" differs from a taken name only in case.
    SignUp("a_`9Z4567890");
    Client& client = Connect();
    for (const char* nickname : {"Ann", "aNN", "x", "thirteen_long", "a b", "a-b", "Zoë", "x'); DROP--", ""}) {
        client.Send(9, "other", nickname, kClientTime);
        EXPECT_THAT(client.Take(), ElementsAre(11)) << nickname;
    }
}

TEST_F(AccountTest, SendsTheStartUpDataOncePerSignIn) {
    Client& ann = SignUp("Ann");
    ann.Send(77);
    EXPECT_THAT(ann.Take(), ElementsAre(14, 16, 70, 71, 18, 19, 20, 21, 22, 23, 24, 65, 68, 76, 78, 66));
    FrameReader skins = ann.Read(20);
    skins.Int();
    // For a new account the flags at 0, 5, 10 and 15 are set.
    for (int skin = 0; skin < 20; ++skin) EXPECT_EQ(skins.Bool(), skin % 5 == 0);
    // Reading the count times fieldsPerEntry ints must end exactly at the end of the frame, which
    // catches an entry with a field too many or too few.
    for (const auto& [type, fieldsPerEntry] :
         {std::pair{14, 4}, {16, 3}, {70, 4}, {71, 3}, {18, 7}, {19, 8}, {78, 2}}) {
        FrameReader list = ann.Read(type);
        ReadInts(list, list.Count() * fieldsPerEntry);
        EXPECT_TRUE(list.IsAtEnd()) << type;
    }

    ann.Send(77);
    EXPECT_THAT(ann.Take(), IsEmpty());
    ann.Send(83);
    EXPECT_THAT(ann.Take(), ElementsAre(83, 21, 22, 23, 24, 53, 54, 55, 66));
}

TEST_F(AccountTest, IgnoresEverythingElseBeforeSignIn) {
    Client& stranger = Connect();
    for (int type = 1; type < 100; ++type) {
        // These three carry a token and are meant for clients that have not signed in, so 3 is
        // tried separately with tokens that no account has.
        if (type != 3 && type != 6 && type != 9) stranger.Send(type, 1, 1);
    }
    stranger.Send(3, "unknown");
    stranger.Send(3, "");
    EXPECT_THAT(stranger.Take(), IsEmpty());
}

TEST_F(AccountTest, ClosesOnlyTheConnectionThatSendsAMalformedFrame) {
    Bytes wrongStart = Frame(83), wrongSize = Frame(83);
    wrongStart[0] = 1;
    wrongSize[5] = 99;
    // The cases break different rules: Frame(59, 2) lacks its second field, Frame(80, 9999) has an
    // int where a text belongs, and the date in message 6 has a month 13.
    const std::vector<Bytes> cases = {wrongStart,
                                      wrongSize,
                                      Frame(59, 2),
                                      Frame(80, 9999),
                                      Frame(80, -1),
                                      Frame(30, 4, 0),
                                      Bytes(8001, 77),
                                      Frame(6, "t", 2030, 13, 1, 0, 0, 0),
                                      {'<', 'E', 'O', 'F', '>'}};
    Client& bystander = SignUp("Bob");
    SignUp("Ann");
    // A refused frame ends its connection, so each case needs a fresh sign-in, which also shows
    // that the account still works.
    for (const Bytes& bytes : cases) EXPECT_FALSE(SignIn("Ann").SendBytes(bytes));
    EXPECT_EQ(Server().Counts().malformedFrames, std::ssize(cases));
    EXPECT_THAT(bystander.Balances(), ElementsAre(500, 50, 5));
}

TEST_F(AccountTest, ANewerSignInTakesTheAccountOver) {
    Client& older = SignUp("Ann");
    Client& newer = SignIn("Ann");
    older.Send(60, 40, 1);
    EXPECT_THAT(older.Take(), ElementsAre(12));
    EXPECT_THAT(newer.Balances(), ElementsAre(500, 50, 5));
}

TEST_F(AccountTest, SellsAtTheListedPriceAndAnswersBeforeTheBalances) {
    Client& ann = SignUp("Ann");
    ann.Send(59, kSkin, 5000005);
    EXPECT_THAT(ann.Take(), ElementsAre(59, 53, 54));
    EXPECT_THAT(ann.Fields(59, 2), ElementsAre(kSkin, 5000005));
    ann.Send(60, 105, 3);
    EXPECT_THAT(ann.Take(), ElementsAre(60, 53, 54, 55));
    ann.Send(59, kEmoticon, 9000002);
    ann.Send(59, kGold, 7000001);
    ann.Send(59, kGold, 7000001);
    // The skin took 30 diamonds. The same gold item can be bought twice, and both purchases count:
    // 495 gold, 10 diamonds and 5 + 3 = 8 batteries.
    EXPECT_THAT(ann.Balances(), ElementsAre(500 - 105 - 100 + 200, 50 - 30 - 10, 8));
}

TEST_F(AccountTest, AForgedOrRepeatedPurchaseChangesNothing) {
    Client& ann = SignUp("Ann");
    ann.Send(59, kEmoticon, 9000002);
    const Ints before = ann.Balances();
    // These frames are well formed, so the connection has to stay open and at most the balances
    // come back. Frame(60, 40, 10) names the price of one battery for ten of them.
    const std::vector<Bytes> cases = {Frame(59, kEmoticon, 9000002),  // Bought already.
                                      Frame(59, kSkin, 5000001),      // Came with the account.
                                      Frame(59, kSkin, 5000004),      // Too dear.
                                      Frame(59, kSkin, 9000003),
                                      Frame(59, 1, 8000001),
                                      Frame(59, kBattery, 3000006),
                                      Frame(59, kGold, 7000099),
                                      Frame(60, 1, 10),
                                      Frame(60, 40, 10),
                                      Frame(60, -40, 1),
                                      Frame(60, 0, 1),
                                      Frame(50, 2000001),
                                      Frame(50, 7),
                                      Frame(53, 1000),
                                      Frame(54, 1000),
                                      Frame(55, 3)};
    for (const Bytes& frame : cases) {
        ASSERT_TRUE(ann.SendBytes(frame));
        EXPECT_THAT(ann.Take(), testing::IsSubsetOf({53, 54, 55})) << TypeOf(frame);
        EXPECT_EQ(ann.Balances(), before) << TypeOf(frame);
    }
}

TEST_F(AccountTest, PaysAnAchievementOnceAndCountsSkinsItself) {
    Client& ann = SignUp("Ann");
    ann.Send(51, 2000011, 0, false);
    ann.Send(50, 2000012);
    // Without a 50 in front of the balances the claim has been refused: the client's report of a
    // skin does not count until one is really bought.
    EXPECT_THAT(ann.Take(), ElementsAre(53, 54, 55));

    ann.Send(59, kSkin, 5000005);
    ann.Send(51, 2000011, 0, false);
    ann.Take();
    ann.Send(50, 2000012);
    EXPECT_THAT(ann.Take(), ElementsAre(50, 53, 54, 55));
    ann.Send(50, 2000012);
    EXPECT_THAT(ann.Take(), ElementsAre(53, 54, 55));
    EXPECT_THAT(ann.Balances(), ElementsAre(700, 20, 5));
    // The counter stands at 1 for one purchase, although the client has reported twice.
    EXPECT_EQ(ann.Fields(22, 31)[7], 1);
}

TEST_F(AccountTest, CreditsOnlyTheBatteriesThatTimeHasEarned) {
    Client& ann = SignUp("Ann");
    const auto report = [&](int change) {
        ann.Send(55, change);
        EXPECT_THAT(ann.Take(), ElementsAre(55));
        return ann.Read(55).Int();
    };
    const auto chargeStart = [&] {
        ann.Send(25);
        ann.Take();
        return ann.Read(26).Date();
    };
    EXPECT_FALSE(chargeStart().IsSet());
    // Spending is taken at the client's word, whereas a gain is limited to what the clock has
    // earned.
    for (int left : {4, 3, 2, 1}) EXPECT_EQ(report(-1), left);
    ann.Send(27, DateTime{2001, 1, 1});
    EXPECT_EQ(chargeStart(), kClientTime);
    EXPECT_EQ(report(1), 1);

    Wait(Seconds(5000));
    // A battery takes 2400 seconds, so 5000 seconds earn two, and 1 + 2 = 3 although four are
    // claimed. The 200 seconds left over still count, which is why the charge start moves by 4800
    // and not by 5000.
    EXPECT_EQ(report(4), 3);
    EXPECT_EQ(report(2), 3);
    EXPECT_EQ(chargeStart(), kClientTime.PlusSeconds(4800));
    Wait(Seconds(2199));
    // 5000 + 2199 = 7199 seconds, one short of the third battery at 7200.
    EXPECT_EQ(report(1), 4) << "the client's countdown may be a second early";
    Wait(kDay);
    EXPECT_EQ(report(30), 5);
    EXPECT_FALSE(chargeStart().IsSet());
}

TEST_F(AccountTest, RewardsFiveAdsADayWithAWaitBetween) {
    settings.batteries.adWaitSeconds = 60;
    Client& ann = SignUp("Ann");
    const auto watch = [&] {
        ann.Send(67);
        EXPECT_THAT(ann.Take(), ElementsAre(67, 55));
        return ann.Fields(67, 3);
    };
    for (int left = 4; left > 0; --left) {
        // The fields are the result, the seconds to wait and the ads left today. Result 1 is a
        // reward, 3 comes too early and 2 has used up the day; a refusal leaves the number of ads
        // as it was.
        EXPECT_THAT(watch(), ElementsAre(1, 60, left));
        Wait(Seconds(59));
        EXPECT_THAT(watch(), ElementsAre(3, 1, left));
        Wait(Seconds(1));
    }
    watch();
    Wait(Seconds(60));
    EXPECT_THAT(watch(), ElementsAre(2, 0, 0));
    // Five rewards on top of the starting five: ads may go beyond the 5 at which charging stops.
    EXPECT_EQ(ann.Read(55).Int(), 10);
    Wait(kDay);
    EXPECT_THAT(watch(), ElementsAre(1, 60, 4));
}

TEST_F(AccountTest, GivesTheBenefitOnceADayAndOnlyWithThePackage) {
    const auto ask = [](Client& client) {
        client.Send(73, 0);
        EXPECT_THAT(client.Take(), ElementsAre(75, 55));
        return Ints{client.Fields(75, 2)[1], client.Read(55).Int()};
    };
    EXPECT_THAT(ask(SignUp("Ann")), ElementsAre(1, 5));

    Restart();
    // Set between two servers, since the next one is constructed with the settings as they are
    // then.
    settings.batteries.hasPackage = true;
    Client& bob = SignUp("Bob");
    EXPECT_THAT(ask(bob), ElementsAre(0, 10));
    EXPECT_THAT(ask(bob), ElementsAre(1, 10));
    Wait(kDay);
    EXPECT_THAT(ask(bob), ElementsAre(0, 15));
}

TEST_F(AccountTest, ResetsOnlyTheAccountThatAsks) {
    Client& ann = SignUp("Ann");
    Client& bob = SignUp("Bob");
    Befriend(ann, "Ann", bob, "Bob");
    ann.Send(60, 40, 1);
    // Naming somebody else resets nobody, as the balances show.
    ann.Send(63, "Bob");
    EXPECT_THAT(ann.Balances(), ElementsAre(460, 50, 6));

    ann.Send(63, "Ann");
    ann.Send(83);
    ann.Send(6, "token-Ann", kClientTime);
    // The 83 gets no answer because the reset has also signed Ann out, and the 8 means that her
    // token is no longer known.
    EXPECT_THAT(ann.Take(), ElementsAre(8));
    EXPECT_THAT(SignUp("Ann").Balances(), ElementsAre(500, 50, 5));
    bob.Send(85);
    EXPECT_THAT(bob.Take(), ElementsAre(82, 85));
    EXPECT_EQ(bob.Read(85).Count(), 0);
}

TEST(LevelTest, RisesAsTheClientDoesAndStopsAtTheTablesEnd) {
    const Ints levels = {100, 50, 200};
    Account account;
    EXPECT_EQ(account.AddExp(100, levels), 100);
    // Exactly 100 does not rise yet; the limit has to be exceeded.
    EXPECT_THAT((Ints{account.level, account.exp}), ElementsAre(1, 100));
    EXPECT_EQ(account.AddExp(60, levels), 60);
    // 100 + 60 = 160 passes two levels at once: 160 - 100 = 60, then 60 - 50 = 10 at level 3.
    EXPECT_THAT((Ints{account.level, account.exp}), ElementsAre(3, 10));
    // The last level holds 200, so of the 500 only 200 - 10 = 190 are added and returned.
    EXPECT_EQ(account.AddExp(500, levels), 190);
    EXPECT_THAT((Ints{account.level, account.exp}), ElementsAre(3, 200));
}

}  // namespace
