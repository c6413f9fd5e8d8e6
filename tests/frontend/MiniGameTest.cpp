/*
 * Plays the short game of dodging missiles and catching coins by moving the robot directly or with
 * the on-screen stick. Each test starts once play has begun, brings the game to an end by a hit or
 * by time, and then follows the loading scene to the lobby.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "frontend/minigame/Zarn_AvoidMiniGameManager.h"
#include "frontend/minigame/Zarn_LoadingSceneManager.h"
#include "game/GameTest.h"
#include "support/Hand.h"

namespace {

class MiniGameTest : public GameTest {
protected:
    MiniGameTest() {
        SignIn();
        LoadStartupData();
        Scenes::Load("scenes/AvoidMiniGame");
        EXPECT_TRUE(StepUntil([] { return Game() && Game()->isGamePlaying; }));
    }

    static Ref<Zarn_AvoidMiniGameManager> Game() { return Zarn_AvoidMiniGameManager::S; }
    static Ref<SceneObject> Robot() { return Scenes::Find("Robot"); }

    // Stands the robot under the oldest falling object of the wanted kind.
    static void Chase(bool coin) {
        // Takes the first match and stops. If nothing of that kind is falling, the robot stays
        // where it is, so callers repeat this every frame.
        for (const Ref<Zarn_MiniGameProjectile>& item : Scenes::FindAll<Zarn_MiniGameProjectile>()) {
            if ((item->itemType == Zarn_MiniGameProjectile::kCoin) != coin) continue;
            Robot()->SetPosition(item->aimPointGo->Position());
            break;
        }
    }

    void ExpectToReachTheLobby() {
        EXPECT_TRUE(StepUntil([] { return Scenes::ActiveName() == "LoadingScene"; }, 8));
        EXPECT_TRUE(StepUntil([] { return !Zarn_LoadingSceneManager::S->isWorking; }));
        EXPECT_EQ(Scenes::ActiveName(), "Lobby");
    }
};

TEST_F(MiniGameTest, TheStickSteersCoinsScoreAndAMissileEndsTheGame) {
    const Vector3 start = Robot()->Position();
    const Vector2 stick = Ui::ScreenRect(Scenes::Find("Joystick")).Center();
    // Pushing the stick towards positive x and y lowers the robot's world x and z: the directions
    // are reversed between the two.
    Hand([this] { Step(); }).Drag(stick, stick + Vector2(80, 80));
    EXPECT_LT(Robot()->Position().x, start.x);
    EXPECT_LT(Robot()->Position().z, start.z);

    // The comma runs Chase first and then tests the score, once for each frame. A single coin is
    // worth 100.
    ASSERT_TRUE(StepUntil([&] { return Chase(true), Game()->score == 100; }));
    ASSERT_TRUE(StepUntil([&] { return Chase(false), !Game()->isGamePlaying; }, 20));
    EXPECT_LT(Game()->difficulty, 2);
    ExpectToReachTheLobby();
}

TEST_F(MiniGameTest, ARobotThatIsNeverHitLastsTheWholeTime) {
    // Far from where things fall, so that only the clock can end the game.
    Robot()->SetPosition({0, 0, 50});
    const Time::FrameNumber start = Time::Frame();
    ASSERT_TRUE(StepUntil([] { return !Game()->isGamePlaying; }));
    EXPECT_NEAR(Time::Since(start), Game()->totalGamePlayTime, 0.1);
    ExpectToReachTheLobby();
}

}  // namespace
