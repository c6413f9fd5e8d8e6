/*
 * Tests the lobby and what opens from it: choosing a robot, the hangar, training maps, the
 * matching screen and the lobby's part of the tutorial. Most fixtures walk to the lobby as Ada,
 * and the main one keeps the search for players open so that the matching screen can be studied.
 * Choices are checked both on screen and in the stored settings, sometimes after a restart. The
 * tutorial fixture instead prepares the data itself and loads the lobby scene directly.
 */
#include <set>

#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/options/LocalSettings.h"
#include "frontend/lobby/LobbyScene.h"
#include "frontend/lobby/LobbyScene_UI.h"
#include "frontend/lobby/Zarn_LobbyRobotViewSection.h"
#include "game/GameTest.h"
#include "game/MenuTest.h"
#include "match/GameController.h"
#include "match/tutorial/TutorialData.h"
#include "match/tutorial/Zarn_TutorialManager.h"
#include "support/Hand.h"
#include "wire/ItemIds.h"

namespace {

class LobbyTest : public MenuTest {
protected:
    // Nobody comes, and the server waits for them.
    LobbyTest() : MenuTest({"waits.matching=600"}) { walk.ToLobby("Ada"); }

    // Models of robots that are not selected stay among the section's children but inactive, so
    // the result normally has one name, and is empty while a model is missing.
    static std::vector<std::string> ShownRobots() {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& model : Zarn_LobbyRobotViewSection::S->sceneObject->Children()) {
            if (model->IsActive()) names.push_back(model->name);
        }
        return names;
    }
};

// The start is Zarn, the first robot, so the first step back wraps to Divezo, the last. Four steps
// come full circle, and the final Next from Divezo checks the wrap in the other direction.
TEST_F(LobbyTest, TheRobotButtonsWrapAroundAndTheDossierFollows) {
    EXPECT_EQ(hand.Read("NickName_Label"), "Ada");
    for (const std::string robot : {"Divezo", "Rorev", "Rirorar", "Zarn"}) {
        hand.Tap("ChangeRobot_Btn_Prev");
        EXPECT_EQ(EnumName(LocalSettings::SelectedRobot()), robot);
        EXPECT_EQ(ShownRobots(), std::vector{robot + "_Origin"});
        Look("lobby-" + robot);
        hand.Tap("RobotInfo_Btn");
        Look("dossier-" + robot);
        EXPECT_EQ(hand.Read("Slogan_Label"), Localized("Slogan_" + robot));
        // Closes the dossier, so that the robot buttons can be used in the next round.
        hand.PressBack();
    }
    walk.ChooseRobot(RobotType::Divezo);
    hand.Tap("ChangeRobot_Btn_Next");
    EXPECT_EQ(LocalSettings::SelectedRobot(), RobotType::Zarn);
}

TEST_F(LobbyTest, OnlyAnOwnedSkinCanBeEquippedAndItIsWornAtTheNextStart) {
    // Skin ids run in one block for each robot, so the id is the start of Zarn's block plus the
    // skin type.
    Player()->OnPurchasedSkin(ItemId::kFirstSkins[0] + static_cast<int>(SkinType::Old));
    hand.Tap("Hanger_Btn");
    Look("hangar");
    hand.Tap("ChangeSkin_Btn_Next");
    Look("hangar-locked");
    EXPECT_FALSE(Hand::CanTap("Equip_Btn"));

    // The first step back returns from the locked skin to the one being worn, and the second
    // reaches the Old skin bought above.
    hand.Tap("ChangeSkin_Btn_Prev");
    hand.Tap("ChangeSkin_Btn_Prev");
    hand.Tap("Equip_Btn");
    Look("equip");
    // The path names the popup, because other popups have a Yes_Btn as well.
    hand.Tap("Equip_Popup/Yes_Btn");
    Step(2);
    EXPECT_TRUE(Hand::Sees("Equipped_Btn"));
    EXPECT_EQ(hand.Read("SkinName_Label"), Localized("Zarn_Old"));
    hand.Tap("Back_Btn");
    EXPECT_TRUE(LobbyScene::Current()->robotInLobbyCamera->IsActive());

    StartGame();
    walk.ToLobby("Ada");
    EXPECT_EQ(ShownRobots(), std::vector<std::string>{"Zarn_Old"});
}

TEST_F(LobbyTest, TheDroneBesideTheStageKeepsItsLensOnTheLobbysCameraAsItDrifts) {
    const Ref<SceneObject> drone = Scenes::Find("CameraDrone/Drone");
    const Ref<SceneObject> camera = LobbyScene::Current()->robotInLobbyCamera;
    // The angle between where the drone looks and where the camera is, as seen from the drone;
    // zero means a perfect aim.
    const auto offTheCamera = [&] { return Angle(drone->Forward(), camera->Position() - drone->Position()); };
    const Vector3 start = drone->Position();
    Step(Time::kFramesPerSecond * 3);
    // Shows that the drone really moved in the three seconds. If it stood still, the aim below
    // would prove nothing about following.
    EXPECT_GT(Distance(drone->Position(), start), 0.2F);
    EXPECT_LT(offTheCamera(), 0.1F) << "it may lag by one frame of its drift";
    EXPECT_GT(Angle(drone->Forward(), kBack), 10) << "it sits off the camera's axis, so that its turn shows";
}

TEST_F(LobbyTest, AModelStillOnItsWayOrASkinMissingFromTheListFailsNothing) {
    // Removes the model to imitate one that has not loaded yet. The selection must still change,
    // with nothing on show in the meantime.
    Zarn_LobbyRobotViewSection::S->DestroyRobot(RobotType::Rirorar);
    hand.Tap("ChangeRobot_Btn_Next");
    EXPECT_EQ(LocalSettings::SelectedRobot(), RobotType::Rirorar);
    EXPECT_TRUE(ShownRobots().empty());

    // The hangar then begins with the first of the list, which every player owns.
    RobotSkin unlisted = Player()->selectdRobotSkins.at(RobotType::Rirorar);
    // One past the end of Rirorar's block of ids, so that no entry in the hangar's list matches
    // the skin the player wears.
    unlisted.skinID = ItemId::kFirstSkins[1] + ItemId::kSkinsPerRobot;
    Player()->selectdRobotSkins[RobotType::Rirorar] = unlisted;
    hand.Tap("Hanger_Btn");
    EXPECT_EQ(hand.Read("SkinName_Label"), Localized("Rirorar_Origin"));
    // No listed skin counts as worn, so the first one is offered for equipping instead of being
    // marked as equipped.
    EXPECT_FALSE(Hand::Sees("Equipped_Btn"));
    EXPECT_TRUE(Hand::CanTap("Equip_Btn"));
    hand.Tap("Back_Btn");

    hand.Tap("StartGame_Btn");
    walk.AwaitButton("MathchingCancelBtn");
}

TEST_F(LobbyTest, OnlyASecondTapOnTheSameMapStartsTraining) {
    hand.Tap("Training_Btn");
    // Rome, Tokyo, Rome: no two taps in a row are on the same map, so training has not been asked
    // for yet. The next tap on Rome repeats the last one and starts it.
    for (const char* map : {"Rome_Btn", "Tokyo_Btn", "Rome_Btn"}) hand.Tap(map);
    Look("maps");
    EXPECT_EQ(Settings::GetInt(SettingKey::kTrainingMode), 0);

    hand.Tap("Rome_Btn");
    Step(2);
    EXPECT_FALSE(Hand::CanTap("Hanger_Btn"));
    EXPECT_EQ(LocalSettings::SelectedMap(), MapType::Rome);
    ASSERT_TRUE(StepUntil([] { return GameController::PhaseType() == Define::Phase::PlaceRobot; }));
    // Training costs no battery: the count is still the full 5.
    EXPECT_EQ(Player()->batteryCount, 5);
}

class NoBatteryTest : public MenuTest {
protected:
    NoBatteryTest() : MenuTest({"newAccount.battery=0"}) { walk.ToLobby("Ada"); }
};

TEST_F(NoBatteryTest, NothingStartsAndNoSettingIsWritten) {
    hand.Tap("ShowBatteryChargeTime_Btn");
    Look("no-battery");
    EXPECT_EQ(hand.Read("Battery_Label"), "0/5");
    EXPECT_FALSE(Hand::CanTap("StartGame_Btn"));

    for (const char* button : {"Training_Btn", "Rome_Btn", "Rome_Btn"}) hand.Tap(button);
    // The wait is expected to run out: for 5 seconds the lobby must stay, although Rome was tapped
    // twice.
    EXPECT_FALSE(StepUntil([] { return !LobbyScene::Current(); }, 5));
    EXPECT_EQ(Settings::GetInt(SettingKey::kTrainingMode), 0);
    // The refusal comes before the settings are written, so even the chosen map is not remembered.
    EXPECT_FALSE(Settings::Has(SettingKey::kSelectedMap));
}

TEST_F(LobbyTest, ASearchIgnoresTheBackKeyAndIsCancelledForFree) {
    walk.StartOnlineMatch();
    walk.AwaitButton("MathchingCancelBtn");
    walk.Await("the count", [this] { return hand.Read("MatchWaitPlayersLabel") == "1/4"; });
    Look("matching");
    // If the back key closed the search, the cancel button tapped next would be gone.
    hand.PressBack();
    hand.Tap("MathchingCancelBtn");
    walk.WaitForLobby();
    EXPECT_EQ(hand.Read("Battery_Label"), "5/5");
}

TEST_F(LobbyTest, TheMatchingScreensTipChangesEveryFiveSecondsToAnotherOne) {
    walk.StartOnlineMatch();
    walk.AwaitButton("MathchingCancelBtn");
    const auto tip = [] { return Scenes::Find("Tip")->Get<Label>()->Text(); };
    std::vector<std::string> tips{tip()};
    EXPECT_NE(tips.front(), "Tip : " + Localized("TipInMatchingScreen_0"));
    // The test enters at an unknown point of the current tip's time, so it first waits for a
    // change and measures from there.
    ASSERT_TRUE(StepUntil([&] { return tip() != tips.front(); }, 6));
    for (int change = 0; change < 40; ++change) {
        tips.push_back(tip());
        // Each tip must hold for 4.9 seconds and be replaced within the next 0.2, which brackets
        // the five-second period. The new text has to differ from the one before it.
        Step(Time::FramesFor(4.9F));
        EXPECT_EQ(tip(), tips.back());
        ASSERT_TRUE(StepUntil([&] { return tip() != tips.back(); }, 0.2F));
    }
    // With 41 tips collected, more than three different ones rule out a mere alternation between
    // two or three.
    EXPECT_GT(std::set(tips.begin(), tips.end()).size(), 3U);
}

TEST_F(LobbyTest, AnUnclaimedAchievementIsMarkedWhenTheScreenComesBack) {
    // The mark is judged when the lobby's screen comes back, so a change in the progress needs a
    // trip to the hangar and back before it can be seen.
    const auto isMarkedAfterAVisit = [this] {
        hand.Tap("Hanger_Btn");
        hand.Tap("Back_Btn");
        return Hand::Sees("ExclamationMark");
    };
    // Entering the lobby asks the server for the account's progress. Its answer replaces the player's progress, so a
    // change made here before the answer would be lost.
    walk.AwaitAnswers();
    EXPECT_FALSE(isMarkedAfterAVisit());
    Player()->AddACHProgressCount(ItemId::kFirstDailyAchievement, 1000);
    EXPECT_TRUE(isMarkedAfterAVisit());
    Look("marked");
    // Records the achievement as claimed. The progress is still complete, but there is nothing
    // left to collect, so the mark goes.
    Player()->OnAccomplishACH(ItemId::kFirstDailyAchievement);
    EXPECT_FALSE(isMarkedAfterAVisit());
}

// The lobby's part of the tutorial, as it follows the tutorial match.
class LobbyTutorialTest : public GameTest {
protected:
    // The unfinished tutorial and the index of the first lobby explanation are set before the
    // lobby loads, so that it opens with that explanation.
    LobbyTutorialTest() {
        LoadStartupData();
        SignIn();
        Settings::SetInt(SettingKey::kTutorialDone, 0);
        Build(R"({"extends": "templates/Game/Core/TutorialData"})");
        TutorialData::S->curTutorialIdx = kFirstLobbyExplanation;
        Managers::Scene().LoadScene(Define::Scene::Lobby);
    }

    static constexpr int kFirstLobbyExplanation = 19;
    Hand hand{[this] { Step(); }};
};

TEST_F(LobbyTutorialTest, TheFirstWindowsButtonStepsTheRobotOnAndAStepTutorialWithIt) {
    // Loaded additively, so that the lobby and its window stay in place beside the step tutorial.
    Scenes::Load("scenes/StepTutorial", SceneMode::Additive);
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Zarn_TutorialManager::S); }));
    Zarn_TutorialManager::S->TutorialStart("Marker");
    hand.Tap("NextModel_Btn");
    EXPECT_EQ(LocalSettings::SelectedRobot(), RobotType::Rirorar);
    EXPECT_EQ(Hand::FindAll("RobotName").front()->Get<Sprite>()->Name(), RobotNamePlate(RobotType::Rirorar));
    // One tap has two effects: it selects the next robot and moves the step tutorial from Marker
    // to Farewell. The explanation index stays at 19, since the window itself is still open.
    EXPECT_EQ(Zarn_TutorialManager::S->curContents->sceneObject->name, "Farewell");
    EXPECT_EQ(TutorialData::S->curTutorialIdx, kFirstLobbyExplanation);

    // The next window has no such button, and the window closes only by its own tap.
    hand.Tap("TutorialExplaination_Popup/BG");
    hand.Tap("TutorialExplaination_Popup/BG");
    ASSERT_TRUE(StepUntil([] { return TutorialData::S->curTutorialIdx > kFirstLobbyExplanation; }));
    ASSERT_TRUE(StepUntil([] { return Hand::Sees("TutorialExplaination_Popup/BG"); }));
    EXPECT_FALSE(Hand::Sees("NextModel_Btn"));
}

}  // namespace
