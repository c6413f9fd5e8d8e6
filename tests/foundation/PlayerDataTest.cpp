/*
 * Follows account data from DBManager into the player and SystemInfoManager, then checks the rules
 * that the player applies to it. The database marks each kind of data that has arrived with a bit,
 * and the hand-over happens on a step after the last bit is set. Tests that need a player at once
 * sign in through the fixture with nickname, battery, gold, diamonds, level and experience, in
 * that order. Skin and emoticon choices live in the local settings and therefore outlast a
 * sign-out.
 */
#include "foundation/data/DBManager.h"
#include "foundation/data/SystemInfoManager.h"
#include "foundation/options/LocalSettings.h"
#include "game/GameTest.h"

namespace {

using PlayerDataTest = GameTest;

TEST_F(PlayerDataTest, TheAccountIsHandedOverWhenTheLastKindArrives) {
    const Ref<DBManager> database = DBManager::instance;
    EXPECT_FLOAT_EQ(database->Progress(), 2.0F / 18);
    database->userData = {"Ann", 3, 70, 9, 4, 20};
    database->goldShopInfos = {{7000002, 2, 20, 200}, {7000001, 2, 10, 100}};
    // Five skins are owned from 5000011 on, but only four from 5000021 on, so the package checks
    // below meet both a full and a shorter run.
    for (int i = 0; i < 5; ++i) database->userSkinCondition[5000011 + i] = true;
    for (int i = 0; i < 4; ++i) database->userSkinCondition[5000021 + i] = true;
    // 262143 is eighteen set bits and 131072 is the highest of them, so 17 kinds count as arrived
    // and nothing may be handed over yet.
    database->loadDatas = 262143 - 131072;
    Step(2);
    EXPECT_FLOAT_EQ(database->Progress(), 17.0F / 18);
    EXPECT_EQ(Player()->nickName, "");

    database->OnLoadedInfoLevel();
    Step();
    EXPECT_EQ(Player()->ToString(), "Nickname: Ann /BatteryCount: 3 /DiamondCount: 9 /GoldCount: 70");
    // The rows were put in with 7000002 first, so they have been sorted by ID on the way.
    EXPECT_EQ(database->goldShopInfos.front().ID, 7000001);
    EXPECT_EQ(SystemInfoManager::instance->shopInfos.at(7000002).price, 20);
    EXPECT_TRUE(Player()->IsHavePackage(8000002) && Player()->IsHavePackage(8000004));
    EXPECT_FALSE(Player()->IsHavePackage(8000003) || Player()->IsHavePackage(8000005));
    Player()->RenewEmoticonData(9000002);
    EXPECT_TRUE(database->userEmoticonCondition.at(9000002));
}

TEST_F(PlayerDataTest, ASecondSignInStartsAfresh) {
    // The setting is an offset from the robot's first skin: 2 selects 5000023, counted from
    // 5000021. It is written before signing in, when the choice is read.
    Settings::SetInt("Rorev_skin", 2);
    LoadStartupData();
    SignIn({"Ann", 5, 100, 0, 3, 0});
    // A leftover from the first account, which must be gone after the second sign-in.
    SystemInfoManager::instance->shopInfos[3000001] = {};
    Player()->SetExp(1);
    EXPECT_TRUE(Player()->SetEmoticon(1, "Zarn_Hi"));
    Player()->Clear();
    EXPECT_FALSE(Player()->IsHaveSkin(5000001));
    DBManager::instance->ClearDB();
    EXPECT_LT(DBManager::instance->Progress(), 1);

    SignIn({"Bob", 2, 7, 0, 1, 0});
    EXPECT_EQ(Player()->nickName, "Bob");
    EXPECT_TRUE(Player()->IsHaveSkin(5000001));
    EXPECT_EQ(Player()->selectdRobotSkins.size(), 4U);
    EXPECT_EQ(Player()->selectdRobotSkins.at(RobotType::Rorev).skinID, 5000023);
    EXPECT_EQ(Player()->emoticonSet.at(1), "Zarn_Hi");
    EXPECT_TRUE(SystemInfoManager::instance->shopInfos.empty());
    Player()->SetExp(101);
    EXPECT_EQ(Player()->level, 2);

    Player()->SkinDataInit();
    EXPECT_EQ(Player()->selectdRobotSkins.at(RobotType::Rorev).skinID, 5000021);
    EXPECT_EQ(Settings::GetInt("Rorev_skin"), 0);
}

TEST_F(PlayerDataTest, AnIdListedTwiceStopsTheSystemInformation) {
    const Ref<SystemInfoManager> system = SystemInfoManager::instance;
    // ID 2 closes the first list and opens the second. Reading stops there, so 1 and 2 are kept,
    // while 3 and the achievement 1000001 are not reached.
    EXPECT_FALSE(system->InitSystemInfo({{1}, {2}}, {{2}, {3}}, {}, {}, {}, {{1000001}}, {}));
    EXPECT_EQ(system->shopInfos.size(), 2U);
    EXPECT_TRUE(system->achConditionInfos.empty());
}

TEST_F(PlayerDataTest, ExperienceRaisesTheLevelAsFarAsTheTableGoes) {
    // Level n takes n * 100, up to level 10.
    struct Case {
        int level, total, levelAfter, expAfter;
    };
    // A level is left only when its need is exceeded: 100 stays at level 1, 101 becomes level 2
    // with 1. From level 3, 720 less 300 and 400 leaves 20 at level 5. At level 10 the rest is
    // capped at 1000, and a level beyond the table keeps its value.
    for (const Case& c :
         {Case{1, 100, 1, 100}, {1, 101, 2, 1}, {3, 720, 5, 20}, {9, INT_MAX, 10, 1000}, {11, 5, 11, 5}}) {
        SignIn({"Ann", 0, 0, 0, c.level, 0});
        Player()->SetExp(c.total);
        EXPECT_EQ(std::pair(Player()->level, Player()->exp), std::pair(c.levelAfter, c.expAfter)) << c.total;
    }
}

TEST_F(PlayerDataTest, RatesStayBetweenZeroAndOne) {
    // No games gives 0 instead of a division by zero, one in 2000 is too small to show, and more
    // wins than games is held at 1.
    for (const auto& [wins, games, rate] :
         {std::tuple{0, 0, 0.0F}, {3, 0, 0}, {1, 2000, 0}, {1, 4, 0.25F}, {3, 2, 1}}) {
        Player()->victoryCount = Player()->attackSuccessCount = wins;
        Player()->playCount = Player()->attackTryCount = games;
        EXPECT_EQ(Player()->WinRate(), rate);
        EXPECT_EQ(Player()->AttackSuccessRate(), rate);
    }
}

TEST_F(PlayerDataTest, OnlyBatteryChangesAreReported) {
    SignIn({"Ann", 7, 300, 0, 1, 0});
    Player()->OnPlayGame();
    // A negative amount is ignored and not sent, while zero is sent. The battery therefore goes
    // from 7 to 6 through OnPlayGame alone, and gold from 300 to 320.
    Player()->AddBattery(-2);
    Player()->AddBattery(0);
    Player()->AddGold(-5);
    Player()->AddGold(20);
    EXPECT_EQ(std::pair(Player()->batteryCount, Player()->goldCount), std::pair(6, 320));
    // Spending more than there is stops at zero.
    Player()->UsedGold(500);
    EXPECT_EQ(Player()->goldCount, 0);
    EXPECT_EQ(server.Drain(),
              (std::vector{MakeFrame(EPacketType::BatteryPacket, -1), MakeFrame(EPacketType::BatteryPacket, 0)}));
}

TEST_F(PlayerDataTest, AnEmoticonTakesOneSlotAtMost) {
    SignIn();
    EXPECT_TRUE(Player()->SetEmoticon(2, "Zarn_Hi"));
    EXPECT_FALSE(Player()->SetEmoticon(2, "Zarn_Hi") || Player()->SetEmoticon(3, "Zarn_Hi"));
    // EmoticonNone empties slot 2, and only then may slot 3 take the same emoticon.
    EXPECT_TRUE(Player()->SetEmoticon(2, "EmoticonNone") && Player()->SetEmoticon(3, "Zarn_Hi"));
    EXPECT_EQ(Settings::GetString("Zarn_EmoticonSetupSlot3"), "Zarn_Hi");
}

}  // namespace
