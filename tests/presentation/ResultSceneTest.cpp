/*
 * Loads the result scene in a signed-in session and checks what it makes of a finished match. A
 * Zarn_GamePlayData object carries the figures into the scene, so it has to be persistent and
 * filled before the load. The 120 frames that follow give the scene time to finish before gold,
 * labels and robot are read.
 */
#include "engine/scene/Scenes.h"
#include "foundation/options/LocalSettings.h"
#include "frontend/lobby/Zarn_ModelRobot.h"
#include "game/GameTest.h"
#include "match/Zarn_GamePlayData.h"
#include "support/Hand.h"

namespace {

using ResultSceneTest = GameTest;

TEST_F(ResultSceneTest, OnlyAnOnlineMatchPaysItsScore) {
    const struct {
        bool isTraining;
        int rank, coins, kills, gold;
    } cases[] = {{false, 1, 2, 1, 150}, {false, 3, 0, 0, 40}, {true, 1, 2, 1, 0}};

    SignIn();
    LoadStartupData();
    Hand hand([this] { Step(); });
    const Ref<Zarn_GamePlayData> figures = SceneObject::Create("Figures")->Add<Zarn_GamePlayData>();
    figures->sceneObject->MakePersistent();
    for (const auto& match : cases) {
        Settings::SetInt(SettingKey::kTrainingMode, match.isTraining ? 1 : 0);
        figures->rank = match.rank;
        figures->vp = match.coins;
        figures->kill = match.kills;
        // Gold is compared as a difference because the same account goes through the three rows:
        // it gains 150, then 40, then nothing for the training match.
        const int goldBefore = Player()->goldCount;
        Scenes::Load("scenes/ResultScene");
        Step(120);
        EXPECT_EQ(Player()->goldCount - goldBefore, match.gold);
        EXPECT_EQ(hand.Read("Total/Score"), std::to_string(match.gold));
        EXPECT_EQ(hand.Read("Coins/Count"), std::to_string(match.coins));
    }
}

TEST_F(ResultSceneTest, ARobotWithoutAnEquippedSkinCheersInItsFirstAndKeepsTheChoiceOpen) {
    SignIn();
    LoadStartupData();
    Player()->selectdRobotSkins.erase(RobotType::Divezo);
    const Ref<Zarn_GamePlayData> figures = SceneObject::Create("Figures")->Add<Zarn_GamePlayData>();
    figures->sceneObject->MakePersistent();
    figures->robotType = RobotType::Divezo;
    Scenes::Load("scenes/ResultScene");
    Step(120);
    const Ref<Zarn_ModelRobot> robot = Scenes::FindFirst<Zarn_ModelRobot>();
    ASSERT_TRUE(robot);
    EXPECT_TRUE(robot->sceneObject->name.starts_with("Divezo_Origin"));
    // Falling back to the first skin must not be stored, or the player would seem to have chosen
    // it.
    EXPECT_FALSE(Player()->selectdRobotSkins.contains(RobotType::Divezo));
}

}  // namespace
