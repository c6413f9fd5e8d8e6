/*
 * Tests the progress text of an achievement, the list that turns conditions into rows, and the
 * whole screen as a player reaches it from the lobby. The list tests hand conditions to
 * SystemInfoManager, build a small scene around one list and wait for it to finish; progress then
 * comes from delivered packets or straight from Player(), and Show() brings it into the rows. The
 * screen tests start from the lobby and act through taps. They share the player's data with the
 * game, so progress and claims have to be in place before a row is read.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "foundation/data/SystemInfoManager.h"
#include "frontend/collections/ACHItem.h"
#include "frontend/collections/ACHStanding.h"
#include "frontend/collections/AchScene_UI.h"
#include "frontend/collections/OlderAchievementViews.h"
#include "frontend/collections/ScrollViewItemCreator.h"
#include "frontend/lobby/LobbyScene.h"
#include "game/GameTest.h"
#include "game/MenuTest.h"
#include "wire/ItemIds.h"

namespace {

constexpr int kDaily = ItemId::kFirstDailyAchievement;
constexpr int kFirstMatch = ItemId::kFirstNormalAchievement;

// Looks beneath one row, because a name such as Reward_Button recurs in the other rows and a
// search of the whole scene could not tell them apart.
Ref<SceneObject> PartOf(Ref<ACHItem> row, const char* name) {
    return Util::FindChild(row->sceneObject, name, true);
}

std::string TextOf(Ref<ACHItem> row, const char* name) {
    return PartOf(row, name)->Get<Label>()->Text();
}

TEST(ACHStanding, CapsAndRoundsTheProgress) {
    using enum ACHStanding::State;
    // The pairs 1/8 and 3/8 pin down the rounding: 12.5 becomes 12 and 37.5 becomes 38, so a half
    // goes to the even neighbour. Progress beyond the goal is cut, so 7 of 5 reads 5/5, and a goal
    // of 0 counts as reached instead of dividing by zero.
    const std::tuple<ACHStanding, const char*, ACHStanding::State> cases[] = {
        {{3, 5, false}, "3/5(60%)", InProgress}, {{1, 8, false}, "1/8(12%)", InProgress},
        {{3, 8, false}, "3/8(38%)", InProgress}, {{7, 5, false}, "5/5(100%)", Claimable},
        {{5, 5, true}, "5/5(100%)", Claimed},    {{0, 0, false}, "0/0(100%)", Claimable},
    };
    for (const auto& [standing, text, state] : cases) {
        EXPECT_EQ(standing.Text(), text);
        EXPECT_EQ(standing.GetState(), state) << text;
    }
}

// A list by itself, for conditions that the real server does not send.
class AchievementListTest : public GameTest {
protected:
    AchievementListTest() { SignIn(); }

    // Builds one list and returns it once it is initialised, allowing 2 seconds for the rows to
    // load. The conditions go into the shared table before the scene exists, and the type is set
    // before Init. The callback given to Init counts in reports, which lets a test check that the
    // list announces its end exactly once.
    Ref<ScrollViewItemCreator> BuildList(const std::vector<InfoACHCondition>& conditions,
                                         ACHType type = ACHType::Daily) {
        SystemInfoManager::instance->InitACHInfo(conditions, {});
        const Ref<SceneObject> root = Build(R"({"components": {"ACHDataManager": {}, "Panel": {}}, "children": [
            {"name": "Root", "children": [
                {"name": "View", "extends": "templates/Achievements/List", "with": {"rowRoot": "Rows"}}
            ]}
        ]})");
        Step(2);
        const Ref<ScrollViewItemCreator> list = root->GetAllInChildren<ScrollViewItemCreator>().front();
        list->type = type;
        list->Init([this] { ++reports; });
        EXPECT_TRUE(StepUntil([list] { return list->IsInit(); }, 2));
        return list;
    }

    int reports = 0;
};

TEST_F(AchievementListTest, AnEmptyListStillReportsItselfBuilt) {
    EXPECT_TRUE(BuildList({})->items.empty());
    EXPECT_EQ(reports, 1);
}

// A row that fails must still count towards the end of the list, or whoever waits for the callback
// would wait forever.
TEST_F(AchievementListTest, RowsThatCannotBeLoadedAreLeftOutAndTheListStillReportsItselfBuilt) {
    // A lone brace is not valid JSON, so the row template fails to parse for both conditions,
    // which gives the two failures taken below.
    AddContent("templates/UI/SubItem/ACHItem.json", "{");
    EXPECT_TRUE(BuildList({{kDaily, 0, 3, {.gold = 100}}, {kDaily + 1, 0, 3, {.gold = 100}}})->items.empty());
    EXPECT_EQ(reports, 1);
    EXPECT_THAT(Failures::Take(), testing::SizeIs(2));
}

TEST_F(AchievementListTest, TheLastRowHasAllItsRewardsEdgeToEdgeBeforeTheListIsHidden) {
    // The reward has four amounts and so yields four cells. Their x positions lie 217, 217 and 180
    // apart, which shows that the spacing is not one fixed step.
    const Ref<ScrollViewItemCreator> list = BuildList({{kDaily + 1, 0, 3, {100, 12345, 2, 7}}});
    // The list is already hidden when Init has finished, so the cells must have been placed before
    // that; Show() is what brings it back.
    EXPECT_FALSE(list->root->IsActive());
    ASSERT_EQ(list->items.size(), 1U);
    const Ref<ACHItem> row = list->GetACHItemByID(kDaily + 1);
    std::vector<float> places;
    for (const Ref<ACHRewardItem>& cell : row->achItemList) places.push_back(cell->sceneObject->LocalPosition().x);
    EXPECT_THAT(places, testing::ElementsAre(-465, -248, -31, 149));

    // The player data has no record of it.
    list->Show();
    // Without a record there is no count to print, so a dash stands in for the usual "0/3(0%)"
    // form and the reward cannot be claimed.
    EXPECT_EQ(TextOf(row, "ConditionCount_Label"), "-");
    EXPECT_FALSE(Hand::CanTap("Reward_Button"));
}

// Runs six times, once for each pair of language and list. The engine is restarted for each pair
// so that the texts are made in the chosen language from the beginning.
TEST_F(AchievementListTest, EveryTextFitsItsRowInEveryLanguage) {
    const std::tuple<ACHType, int, int> lists[] = {{ACHType::Daily, kDaily, ItemId::kDailyAchievementCount},
                                                   {ACHType::Permanent, kFirstMatch, ItemId::kNormalAchievementCount}};
    for (const Language language : {Language::English, Language::Korean, Language::German}) {
        for (const auto& [type, firstId, count] : lists) {
            EngineOptions options = DefaultOptions();
            options.language = language;
            Restart(options);
            StartServices();
            std::vector<InfoACHCondition> conditions;
            for (int id = firstId; id < firstId + count; ++id) {
                // Large numbers make for wide texts: progress of 20000 towards a goal of 20000
                // reads "20000/20000(100%)". The progress is stored before BuildList, so the rows
                // have it when they are first filled.
                conditions.push_back({id, 0, 20000, {.gold = 2000}});
                Player()->AchievementProgresses[id].SetAchievementProgress(20000);
            }
            const Ref<ScrollViewItemCreator> list = BuildList(conditions, type);
            EXPECT_EQ(std::ssize(list->items), count);
            EXPECT_THAT(Ui::TextFlaws(list->root), testing::IsEmpty());
            EXPECT_THAT(Managers::Localization().TakeMissingKeys(), testing::IsEmpty());
        }
    }
}

TEST_F(AchievementListTest, ADailyCanBeClaimedAgainOnTheNextDay) {
    const Ref<ScrollViewItemCreator> list = BuildList({{kDaily, 0, 2, {.gold = 60}}});
    // Plays one day's state into the same row: the progress first, then whether the first daily
    // was claimed, then Show() to redraw from both. The row is reused between the calls, so
    // anything left over from the day before would show.
    const auto showDay = [&](int count, bool isClaimed) {
        Deliver(EPacketType::UserDailyAchConditionStatePacket, count, 0, 0, 0, 0);
        Deliver(EPacketType::UserDailyAchSuccessPacket, 1, isClaimed);
        list->Show();
        return TextOf(list->items.front(), "ButtonName_Label");
    };
    // With a goal of 2, the three calls are a claimed day, a new day at 0 of 2, and that day
    // completed at 2 of 2 but not yet claimed.
    EXPECT_EQ(showDay(2, true), Localized("Achievement_Completed"));
    EXPECT_EQ(showDay(0, false), Localized("Achievement_Progress"));
    EXPECT_EQ(showDay(2, false), Localized("Achievement_GetReward"));
    EXPECT_EQ(list->items.front()->sceneObject->Get<Sprite>()->Alpha(), 1);
    EXPECT_TRUE(Hand::CanTap("Reward_Button"));
}

TEST_F(AchievementListTest, TheOlderRowShowsTheTablesOwnTextsAndClaims) {
    // Called for its side effects: it fills the condition table and creates the ACHDataManager
    // that the older row's model is taken from below.
    BuildList({{kDaily, 0, 2, {.gold = 60}}});
    Deliver(EPacketType::UserDailyAchConditionStatePacket, 2, 0, 0, 0, 0);
    // The component's fields are bound to children by name. Description and reward count share the
    // label "Other", since the test does not read either of them.
    const Ref<SceneObject> older = Build(R"({"components": {"Panel": {}, "ACHItem_Delete": {
        "titleLabel": "Title", "descriptionLabel": "Other", "rewardCountLabel": "Other", "conditionCountLabel": "Count",
        "rewardICONSprite": "Icon", "getRewardButton": "Claim", "getRewardButtonSprite": "Claim",
        "getRewardButtonLabel": "Claim/Label"
    }}, "children": [
        {"name": "Title", "extends": "templates/Kit/Text"}, {"name": "Other", "extends": "templates/Kit/Text"},
        {"name": "Count", "extends": "templates/Kit/Text"}, {"name": "Icon", "extends": "templates/Kit/Image"},
        {"name": "Claim", "extends": "templates/Kit/Button", "with": {"onClick": "OnClickGetRewardButton"}}
    ]})");
    const ACHModel& model = ACHDataManager::instance->dailyAchievementTable.at(kDaily);
    older->Get<ACHItem_Delete>()->Init(model, EAssetsType::Gold, 60);

    Hand hand([this] { Step(); });
    EXPECT_EQ(hand.Read("Title"), model.title_EN);
    EXPECT_EQ(hand.Read("Count"), "2/2(100%)");
    EXPECT_EQ(hand.Read("Claim"), model.getRewardButtonName_EN);
    hand.Tap("Claim");
    EXPECT_TRUE(server.Receive(EPacketType::AchievementCompletionPacket));
}

class AchievementsTest : public MenuTest {
protected:
    // The player's turns run out at once, so the computer players settle a match among themselves.
    AchievementsTest() : MenuTest({"waits.matching=0.05", "waits.tick=0.002"}) { walk.ToLobby("Ada"); }

    static Ref<AchScene_UI> Screen() { return Scenes::FindFirst<AchScene_UI>(); }

    // Needs the lobby on screen. It passes through the daily list, where the screen opens, before
    // it changes to the normal one. Call it again after a restart, since a row fetched earlier
    // belongs to the previous run.
    Ref<ACHItem> OpenFirstMatchRow() {
        hand.Tap("Ach_Btn");
        Look("achievements-daily");
        hand.Tap("NormalTap_Btn");
        return Screen()->GetNormalAchScrollViewItemCreator()->GetACHItemByID(kFirstMatch);
    }
};

TEST_F(AchievementsTest, EveryAchievementIsListedAndTheScreenReopensOnTheDailies) {
    OpenFirstMatchRow();
    const auto& rows = Screen()->GetNormalAchScrollViewItemCreator()->items;
    ASSERT_EQ(std::ssize(rows), ItemId::kNormalAchievementCount);
    for (const Ref<ACHItem>& row : rows) EXPECT_FALSE(row->achItemList.empty()) << row->GetID();
    Look("achievements-normal");
    EXPECT_FALSE(Hand::CanTap("Reward_Button"));

    hand.Tap("Back_Btn");
    EXPECT_TRUE(LobbyScene::Current()->robotInLobbyCamera->IsActive());
    hand.Tap("Ach_Btn");
    // The number of reward buttons tells which list is open: it must match the dailies alone,
    // although the normal list was the last one shown.
    EXPECT_EQ(std::ssize(Hand::FindAll("Reward_Button")), ItemId::kDailyAchievementCount);
}

TEST_F(AchievementsTest, OneEarnedInAMatchIsPaidOnce) {
    EXPECT_FALSE(Hand::Sees("ExclamationMark"));
    walk.StartOnlineMatch();
    // Waits in real time, up to 300 seconds, because the match has to be played out before the
    // button appears.
    ASSERT_TRUE(StepUntilInRealTime([] { return Hand::CanTap("Lobby_Btn"); }, 300));
    hand.Tap("Lobby_Btn");
    walk.WaitForLobby();
    walk.Await("the mark on the achievements button", [] { return Hand::Sees("ExclamationMark"); });

    Ref<ACHItem> row = OpenFirstMatchRow();
    Look("achievements-earned");
    // Worked out before the tap, while the gold does not yet contain the reward.
    const int paid = Player()->goldCount + SystemInfoManager::instance->achConditionInfos.at(kFirstMatch).reward.gold;
    // As a second tap before the answer does.
    PartOf(row, "Reward_Button")->Get<Button>()->onClick.Add(row, [row] { row->OnClickGetRewardButton(); });
    // The row's own handler and the one added above both run on this tap, so the claim is made
    // twice before an answer can arrive.
    hand.Tap(PartOf(row, "Reward_Button"));
    walk.Await("the server's answer", [] { return Hand::Sees("RewardBurst"); });
    Step(15);
    Look("achievements-claimed");
    hand.WaitUntilGone("RewardBurst");
    // This wait accepts a larger sum too; that the reward came just once is settled by the exact
    // comparison after the restart.
    walk.Await("the reward", [paid] { return Player()->goldCount >= paid; });
    EXPECT_FALSE(PartOf(row, "Reward_Button")->Get<Button>()->IsEnabled());

    StartGame();
    walk.ToLobby("Ada");
    EXPECT_EQ(Player()->goldCount, paid);
    EXPECT_EQ(Player()->playCount, 1);
    row = OpenFirstMatchRow();
    EXPECT_EQ(TextOf(row, "ButtonName_Label"), Localized("Achievement_Completed"));
}

}  // namespace
