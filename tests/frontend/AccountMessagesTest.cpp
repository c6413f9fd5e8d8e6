/*
 * Feeds account packets to the client and checks what they leave in the player and in DBManager.
 * Counter frames fill the achievement progress, and success and completion frames mark
 * achievements as accomplished, in whatever order they come. A frame that does not hold together
 * must be dropped whole.
 */
#include "foundation/data/DBManager.h"
#include "game/GameTest.h"

namespace {

using AccountMessagesTest = GameTest;

TEST_F(AccountMessagesTest, EachCounterReachesItsAchievements) {
    // Unfolds into one frame of 31 counters in which each value is 100 plus its position, so a
    // wrong mapping shows which counter was read.
    const auto deliverCounters = [this]<int... kPositions>(std::integer_sequence<int, kPositions...>) {
        this->Deliver(EPacketType::UserNormalAchConditionStatePacket, (100 + kPositions)...);
    };
    deliverCounters(std::make_integer_sequence<int, 31>());

    // There are more achievements than counters, so some counters serve several.
    EXPECT_EQ(Player()->AchievementProgresses.size(), 33U);
    const std::pair<int, int> positions[] = {{2000003, 0},  {2000005, 1},  {2000006, 30}, {2000011, 6}, {2000016, 10},
                                             {2000017, 12}, {2000021, 16}, {2000022, 18}, {2000033, 29}};
    for (const auto& [id, position] : positions) EXPECT_EQ(Player()->GetACHProgressCount(id), 100 + position) << id;
    EXPECT_EQ(Player()->attackSuccessCount, 105);
}

TEST_F(AccountMessagesTest, AccomplishmentsAreMarkedWithoutTheScreen) {
    Deliver(EPacketType::UserDailyAchSuccessPacket, 2, false, true);
    // The flags came before any progress, and must not create entries by themselves. They are
    // remembered, though: 1000002 is accomplished once the counters arrive.
    EXPECT_FALSE(Player()->AchievementProgresses.contains(1000001));

    Deliver(EPacketType::UserDailyAchConditionStatePacket, 1, 2, 3, 4, 5);
    Deliver(EPacketType::AchievementCompletionPacket, 1000003, true);
    EXPECT_FALSE(Player()->IsAccomplishACH(1000001));
    EXPECT_TRUE(Player()->IsAccomplishACH(1000002));
    EXPECT_TRUE(Player()->IsAccomplishACH(1000003));
}

TEST_F(AccountMessagesTest, ABadFrameChangesNothing) {
    const Ref<DBManager> database = DBManager::instance;
    Deliver(EPacketType::LevelInfoPacket, 1, 1, 100);
    // Remembers which kinds have arrived after one good frame, so that a bad one counted as
    // arrived would show.
    const int arrived = database->loadDatas;

    Deliver(EPacketType::SignInSuccessPacket, std::string("Ada"), 5, 500);
    // Announces two products, but the second breaks off after its ID. The complete first one must
    // not be kept either.
    Deliver(EPacketType::SkinShopInfoPacket, 2, 5000001, 1, 10, 5000002);
    Deliver(EPacketType::SkinShopInfoPacket, 1, 5000001, 3, 10);
    Deliver(EPacketType::GoldShopInfoPacket, 1, 7000001, 2, -10, 100);
    Deliver(EPacketType::UserSkinOwnPacket, 20, true, true);
    Deliver(EPacketType::EmoticonOwnPacket, -1);
    // Level 1 comes twice within the frame, so the sound entry for level 2 is dropped with it.
    Deliver(EPacketType::LevelInfoPacket, 2, 2, 200, 1, 999);
    Deliver(EPacketType::UserDailyAchConditionStatePacket, 1, 2, 3);

    EXPECT_EQ(database->loadDatas, arrived);
    EXPECT_EQ(database->infoLevelDict, (std::map<int, int>{{1, 100}}));
    EXPECT_TRUE(database->robotSkinShopInfos.empty());
    EXPECT_TRUE(database->userSkinCondition.empty());
    EXPECT_TRUE(Player()->AchievementProgresses.empty());
}

}  // namespace
