/*
 * Plays a training match through its on-screen interface and checks what a player would see and be
 * able to tap. The fixture places the robots and empties the first robot's hand, then the tests
 * tap by name, let frames pass and read texts, sprites or screen rectangles. Layout tests compare
 * rectangles in window pixels, where an empty intersection means that nothing is covered. Much of
 * the interface is animated or queued, so the waits between an action and its check are part of
 * each test. The last fixture needs no match and restarts the engine for each language.
 */
#include <gmock/gmock.h>

#include "arena/Zarn_ArenaSetter.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Ui.h"
#include "foundation/options/LocalSettings.h"
#include "game/MatchTest.h"
#include "match/SimulationObserver.h"
#include "match/Zarn_PlayerInfo.h"
#include "presentation/hud/TagLayout.h"
#include "presentation/hud/Zarn_3dUIMsg.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "presentation/hud/Zarn_GMUIGuidePanel.h"
#include "presentation/hud/Zarn_PlayerUI.h"
#include "presentation/hud/Zarn_RobotPanel.h"
#include "presentation/hud/Zarn_SpriteAnimationMSG.h"
#include "presentation/sound/Zarn_SoundManager.h"
#include "robots/modules/Zarn_ModuleCardExcutor.h"
#include "robots/modules/Zarn_ModuleDeck.h"
#include "support/EngineTest.h"
#include "support/Hand.h"

using testing::Contains;
using testing::Not;

namespace {

class HudTest : public MatchTest {
protected:
    HudTest() {
        StartTraining(Define::MapType::Tokyo);
        PlaceRobots();
        Robot(1)->moduleCardExcutor->DestroyCardAll();
    }

    static Ref<Zarn_GMUI> Hud() { return Zarn_GMUI::S; }
    // Time passes only in steps, so seconds are turned into a number of frames and no real time is
    // spent waiting.
    void Wait(float seconds) { Step(static_cast<int>(Time::FramesFor(seconds))); }

    // Gets the step function so that its gestures can let frames pass by themselves.
    Hand hand{[this] { Step(); }};
};

TEST_F(HudTest, OnePressOfTheBackKeyClosesOneWindowAndClearsItsFlag) {
    for (const char* button : {"Option_Btn", "Cheat_Btn"}) {
        hand.Tap(button);
        // Both windows have an Exit_Btn, so its appearance tells that the one just asked for has
        // opened.
        hand.WaitFor("Exit_Btn");
        EXPECT_TRUE(Hud()->isOptionPanelOn || Hud()->isCheatPanelOn);
        hand.PressBack();
        Step(5);
        EXPECT_FALSE(Hud()->isOptionPanelOn || Hud()->isCheatPanelOn) << button;
        // The button behind the window can be reached again, so the window is really gone and not
        // merely flagged as closed.
        EXPECT_TRUE(Hand::CanTap("Move")) << button;
    }
    // With no window left to close, the same key asks whether to leave.
    hand.PressBack();
    hand.WaitFor("Exit_Popup/Yes_Btn");
}

TEST_F(HudTest, TheCheatPopupGivesAndTakesCardsAndLosesNone) {
    hand.Tap("Cheat_Btn");
    // A robot holds one attack card at most.
    for (const char* card : {"Grenade", "PowerBeam", "PowerBeam", "PowerBeam"}) hand.Tap(card);
    EXPECT_TRUE(Robot(1)->moduleCardExcutor->IsHaveModuleCard(Card::GRENADES));
    EXPECT_FALSE(Robot(1)->moduleCardExcutor->IsHaveModuleCard(Card::POWERBEAM));
    // The refused PowerBeam must still be in the deck; a tap that drew it before finding the hand
    // full would lose it.
    EXPECT_TRUE(Zarn_ModuleDeck::S->IsHaveModuleCard(Card::POWERBEAM));
    hand.Tap("Grenade");
    EXPECT_FALSE(Robot(1)->moduleCardExcutor->IsHaveModuleCard(Card::GRENADES));

    for (int press = 0; press < 4; ++press) hand.Tap("SubtractHP");
    EXPECT_EQ(Robot(1)->HitCount(), 2);
    hand.Tap("Cheat_Popup/Player2");
    EXPECT_FALSE(Hand::CanTap("Teleport"));
}

TEST_F(HudTest, ACardShowsOnItsOwnSlotAndSwitchesAtMostOnceASecond) {
    // Slots count from 0 here and from 1 in the names of the interface, so slot 1 is Slot2 and
    // Module2_Btn.
    Robot(1)->OnPickupNewModuleCard(Zarn_ModuleDeck::S->GetModuleFromDeck(Card::GRENADES), 1);
    const Ref<Zarn_ModuleBtn> button = Zarn_PlayerUI::S->moduleBtns[1];
    EXPECT_EQ(button->iconImage->Name(), "GRENADES");
    hand.Tap("PlayerCard1/Slot2");
    EXPECT_EQ(hand.Read("ModuleTooltip/Name"), Localized("ModuleName_GRENADES"));

    hand.Tap("Module2_Btn");
    // Falls within a second of the first tap and must be ignored; were it obeyed, the button would
    // be switched off again.
    hand.Tap("Module2_Btn");
    EXPECT_TRUE(button->isActive);
    RunUntil(Define::Phase::SelectRange);
    // Just over the one-second pause, so the next tap counts.
    Wait(1.1F);
    hand.Tap("Module2_Btn");
    EXPECT_FALSE(button->isActive);
}

TEST_F(HudTest, FeedLinesComeInTurnWithNicknamesAsWrittenAndGo) {
    // The name looks like colour markup and a placeholder, and both must be shown as plain
    // characters.
    Seat(2)->nickName = "[FF0000]{x}";
    Hud()->Create2DMsg(MSG2DEventType::UseGrenade, 2);
    Hud()->Create2DMsg(MSG2DEventType::FallSelf, 1);
    // No robot here has a number above 4; the line for 7 must not block the queue, which has to be
    // empty at the end.
    Hud()->Create2DMsg(MSG2DEventType::Kill, 7);
    EXPECT_TRUE(StepUntil([] { return testing::Value(Hand::Texts(), Contains("[FF0000]{x} used 'grenade'")); }));
    // The second line was asked for in the same frame but has to wait its turn behind the first.
    EXPECT_THAT(Hand::Texts(), Not(Contains("You fell and died")));
    Wait(2);
    EXPECT_THAT(Hand::Texts(), Contains("You fell and died"));
    Wait(4);
    EXPECT_TRUE(Hud()->msg2dPanel->Children().empty());
}

TEST_F(HudTest, ThePlacementHintGoesWithThePlacement) {
    // The fixture has already placed the robots, so the hint has to be gone after a single frame.
    Step();
    EXPECT_THAT(Hand::Texts(), Not(Contains(Localized("GuideMSG_RobotSetup"))));
}

// In window pixels: the hit points, the place in the turn order and the name or the local player's mark.
Rect TagOf(const Zarn_RobotPanel& panel) {
    // The panel shows either the local player's mark or the name, so only the active one counts
    // towards the tag.
    const Ref<SceneObject> name = panel.ownMark->IsActive() ? panel.ownMark : panel.IDLabel->sceneObject;
    return Ui::ScreenRect(panel.hpSprites.front()->sceneObject->Parent())
        .Joined(Ui::ScreenRect(panel.orderNumberLabel->sceneObject->Parent()))
        .Joined(Ui::ScreenRect(name));
}

TEST_F(HudTest, TheTagsOfRobotsCloseTogetherNeitherCoverEachOtherNorLeaveTheirRobots) {
    // Rows are nine tiles long, so 40 and 41 lie side by side with 49 and 50 right behind them, a
    // block of two by two.
    const int tiles[]{40, 41, 49, 50};
    for (int player = 1; player <= 4; ++player) Stand(player, tiles[player - 1]);
    Wait(1);
    int raised = 0;
    for (int player = 1; player <= 4; ++player) {
        const Zarn_RobotPanel& panel = *Robot(player)->panel;
        const Rect tag = TagOf(panel);
        // Starting at the next player compares each pair once.
        for (int other = player + 1; other <= 4; ++other) {
            EXPECT_TRUE(tag.Within(TagOf(*Robot(other)->panel)).IsEmpty()) << player << " covers " << other;
        }
        const Vector2 robot = Ui::ScreenRect(panel.sceneObject).min;
        // A tag may be lifted but not pushed aside: its centre stays within half its width of the
        // robot's place on the screen.
        EXPECT_LT(std::abs(tag.Center().x - robot.x), tag.Size().x / 2) << "the tag of " << player << " went sideways";
        // The stem shows when a tag has been lifted. At least one must be, or this crowd would not
        // have put the layout to the test.
        raised += panel.stem->sceneObject->IsActive() ? 1 : 0;
    }
    EXPECT_GT(raised, 0);
}

// Near the camera, in the middle and in the far row, where there is no room above the tag.
TEST_F(HudTest, NeitherAFloatingMessageNorAnEmoticonCoversTheTagOfItsRobot) {
    // All three tiles lie in the same column, in rows 0, 4 and 8.
    for (const int tile : {4, 40, 76}) {
        Stand(2, tile);
        Wait(0.5F);
        const Zarn_RobotPanel& panel = *Robot(2)->panel;
        Hud()->Create3DMsg(MSG3DEventType::hpDown, Seat(2), 1);
        Robot(2)->panel->EmoticonPlay(EmoticonType::Rirorar_Boo);
        Wait(0.3F);
        // The bubble swells in; it is posed for a picture only.
        panel.msgTransform->Get<Animator>()->Pose();
        const Rect tag = TagOf(panel);
        const Rect message = Ui::ScreenRect(Scenes::FindAll<Zarn_3dUIMsg>().back()->bg->sceneObject);
        const Rect bubble = Ui::ScreenRect(panel.msgTransform);
        EXPECT_TRUE(message.Within(tag).IsEmpty()) << "the message at tile " << tile;
        EXPECT_TRUE(bubble.Within(tag).IsEmpty()) << "the bubble at tile " << tile;
        // Interface coordinates have their origin in the middle of the view, so half its size and
        // the negative of that are opposite corners. The min and max below make the rectangle
        // valid whichever way the pixel axes run.
        const Vector2 corner = Ui::ToPixels(Ui::ViewSize() / 2.0F);
        const Vector2 opposite = Ui::ToPixels(-Ui::ViewSize() / 2.0F);
        // A pixel of slack for rounding.
        const Rect view{glm::min(corner, opposite) - 1.0F, glm::max(corner, opposite) + 1.0F};
        // The part inside the view equals the whole bubble only if no edge sticks out.
        EXPECT_EQ(bubble.Within(view), bubble) << "the bubble at tile " << tile;
        // Gives the message and the bubble time to go before the robot moves to the next tile.
        Wait(3);
    }
}

TEST_F(HudTest, AFloatingMessageOverRobotsCloseTogetherCoversNoTag) {
    const int tiles[]{40, 41, 49, 50};
    for (int player = 1; player <= 4; ++player) Stand(player, tiles[player - 1]);
    Wait(1);
    for (int hit = 1; hit <= 4; ++hit) {
        // Each robot is hit in turn, since a message that clears its own robot's tag may still run
        // into a neighbour's.
        Hud()->Create3DMsg(MSG3DEventType::hpDown, Seat(hit), 1);
        Wait(0.3F);
        const Rect message = Ui::ScreenRect(Scenes::FindAll<Zarn_3dUIMsg>().back()->bg->sceneObject);
        for (int player = 1; player <= 4; ++player) {
            EXPECT_TRUE(message.Within(TagOf(*Robot(player)->panel)).IsEmpty())
                << "the message over " << hit << " covers the tag of " << player;
        }
        Wait(2);
    }
}

// Beside the right-hand start tiles and in the far row, with a long name in a long line.
TEST_F(HudTest, AFeedLineCoversNoTagOfARobotOnTheBoard) {
    // With nine tiles to a row, 35, 44 and 53 are the last tiles of three neighbouring rows, and
    // 76 is in the middle of the far one.
    const int tiles[]{44, 35, 53, 76};
    for (int player = 1; player <= 4; ++player) Stand(player, tiles[player - 1]);
    // W is among the widest letters, so twelve of them make the line reach far towards the robots.
    Seat(2)->nickName = "WWWWWWWWWWWW";
    Wait(1);
    for (const MSG2DEventType line : {MSG2DEventType::UseShockWave, MSG2DEventType::DeadToPlayer}) {
        Hud()->Create2DMsg(line, 2);
        Wait(0.5F);
    }
    Wait(1);
    // Both lines must still be showing, or the loop below would check too little and pass.
    ASSERT_EQ(Hud()->msg2dPanel->Children().size(), 2U);
    const Vector2 corner = Ui::ToPixels(Ui::ViewSize() / 2.0F);
    const Vector2 opposite = Ui::ToPixels(-Ui::ViewSize() / 2.0F);
    const Rect view{glm::min(corner, opposite) - 1.0F, glm::max(corner, opposite) + 1.0F};
    for (const Ref<SceneObject>& line : Hud()->msg2dPanel->Children()) {
        const Rect band = Ui::ScreenRect(line);
        EXPECT_EQ(band.Within(view), band) << line->Get<Label>()->PlainText() << " leaves the screen";
        for (int player = 1; player <= 4; ++player) {
            EXPECT_TRUE(band.Within(TagOf(*Robot(player)->panel)).IsEmpty())
                << line->Get<Label>()->PlainText() << " covers the tag of " << player;
        }
    }
}

// In window pixels, the square of the board around a tile's centre.
Rect TileOnScreen(int index) {
    const Ref<Camera> camera = Camera::Main();
    const float half = glm::distance(Zarn_ArenaSetter::S->GetTileByIdx(0)->Position(),
                                     Zarn_ArenaSetter::S->GetTileByIdx(1)->Position()) /
                       2;
    // Starts inside out, with min above max, so that the first corner sets both ends.
    Rect rect{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    for (const float x : {-half, half}) {
        for (const float z : {-half, half}) {
            // The four corners are projected one by one because perspective can turn the square
            // into another shape; the result is the upright box around them.
            const Vector2 corner(
                camera->WorldToScreen(Zarn_ArenaSetter::S->GetTileByIdx(index)->Position() + Vector3(x, 0, z)));
            rect.min = glm::min(rect.min, corner);
            rect.max = glm::max(rect.max, corner);
        }
    }
    return rect;
}

// Seen from above, the tile beyond a robot can be the one to touch: the robot's tag stays over the robot's own tile.
TEST_F(HudTest, SeenFromAboveATagLeavesTheTileBeyondItsRobotAlmostFree) {
    const int tiles[]{40, 22, 24, 58};
    for (int player = 1; player <= 4; ++player) Stand(player, tiles[player - 1]);
    hand.Tap("Move");
    RunUntil(Define::Phase::SelectRange);
    Wait(1);
    // Makes sure that the camera really looks down, within about 8 degrees, as the limits below
    // are meant for that view.
    ASSERT_GT(glm::dot(Camera::Main()->sceneObject->Forward(), kDown), 0.99F);
    for (const int player : {1, 3}) {
        const int tile = tiles[player - 1];
        const Rect tag = TagOf(*Robot(player)->panel);
        // Adding nine gives the tile one row further on: 49 behind 40, and 33 behind 24. Neither
        // holds a robot.
        const Rect beyond = TileOnScreen(tile + 9);
        // The tag may reach into the tile beyond, but over less than a quarter of its height,
        // which leaves most of it free to touch.
        EXPECT_LT(tag.Within(beyond).Size().y, beyond.Size().y / 4) << "the tag of " << player;
        EXPECT_FALSE(tag.Within(TileOnScreen(tile)).IsEmpty()) << "the tag of " << player;
    }
}

// As in the close shot of a robot at the edge that falls or dies.
TEST_F(HudTest, AFloatingMessageKeepsItsSizeOnTheScreenWhenTheCameraComesClose) {
    Stand(2, 8);
    Wait(0.5F);
    Hud()->Create3DMsg(MSG3DEventType::hpDown, Seat(2), 1);
    const Ref<Zarn_3dUIMsg> message = Scenes::FindAll<Zarn_3dUIMsg>().back();
    // Takes a step before measuring, so that the message has adapted to where the camera is now.
    const auto height = [&] {
        Step();
        return Ui::ScreenRect(message->bg->sceneObject).Size().y;
    };
    const float far = height();
    const Ref<SceneObject> eye = Seat(1)->playerCam->sceneObject;
    const Vector3 robot = Robot(2)->Position();
    // Goes 60 percent of the way, leaving 0.4 of the distance. A message of fixed size in the
    // world would look about 2.5 times as tall, far beyond the 20 percent allowed below.
    eye->SetPosition(Lerp(eye->Position(), robot, 0.6F));
    eye->LookAt(robot);
    EXPECT_NEAR(height(), far, far * 0.2F);
}

TEST_F(HudTest, TheTurnOrderBadgeOfTheRobotWhoseOrderIsPlayedLightsUpAndThoseBeforeItGoQuiet) {
    // Gives each robot its own number as its place in the order, so robots 1 and 2 come before
    // robot 3 and robot 4 after it.
    for (int player = 1; player <= 4; ++player) Robot(player)->panel->OrderNumberSet(player);
    const auto badge = [](int player) { return Robot(player)->panel->orderNumberLabel->sceneObject->Parent(); };
    const auto number = [](int player) { return Robot(player)->panel->orderNumberLabel->GetColor(); };
    // Taken before anyone is at play, as the colour to which all badges must return.
    const Color waiting = number(4);
    SimulationObserver::Instance->currentPusher = Robot(3);
    Step();
    EXPECT_EQ(badge(3)->Get<Sprite>()->Name(), "Circle");
    EXPECT_NE(number(1), waiting);
    EXPECT_EQ(number(2), number(1));
    EXPECT_EQ(number(4), waiting);
    EXPECT_EQ(badge(4)->Get<Sprite>()->Name(), "Timer_Back");

    // With no one at play, the lit badge and the quiet ones alike must go back to waiting.
    SimulationObserver::Instance->currentPusher = nullptr;
    Step();
    for (int player = 1; player <= 4; ++player) {
        EXPECT_EQ(badge(player)->Get<Sprite>()->Name(), "Timer_Back");
        EXPECT_EQ(number(player), waiting);
    }
}

TEST(TagLayoutTest, RaisesOnlyTheTagsBehindThatWouldCoverOthers) {
    // Each tag is 100 wide and 60 high around its centre, and a smaller y is nearer the front.
    const auto at = [](float x, float y) { return Rect{{x - 50, y - 30}, {x + 50, y + 30}}; };
    // With a gap of 4, a tag level with its neighbour rises by 60 + 4 = 64. In the third case the
    // front tag ends at 30 and the other starts at 10, so it rises by 24 to 34. In the last, the
    // raised tag ends at 94, so the one starting at 40 rises by 58 to 98.
    const struct {
        const char* what;
        std::vector<Rect> tags;
        std::vector<float> lifts;
    } cases[]{
        {"apart", {at(0, 0), at(200, 0), at(0, 100)}, {0, 0, 0}},
        {"side by side, the right one goes up", {at(60, 0), at(0, 0)}, {64, 0}},
        {"the one in front stays", {at(0, 40), at(20, 0)}, {24, 0}},
        {"a row of three alternates", {at(0, 0), at(60, 0), at(120, 0)}, {0, 64, 0}},
        {"one behind goes above the raised one", {at(0, 0), at(60, 0), at(30, 70)}, {0, 64, 58}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(TagLayout::Lifts(test.tags, 4), test.lifts) << test.what;
    }

    // Lifting by the overlap left this one a rounding short of clear, over and over.
    const Rect front{{-304.481323F, -94.1083527F}, {-204.481323F, -33.1083488F}};
    const Rect behind{{-263.379395F, -93.0037689F}, {-163.379395F, -32.0037689F}};
    const std::vector<float> lifts = TagLayout::Lifts({front, behind}, 6);
    EXPECT_EQ(lifts[0], 0);
    // The tag behind has to start 6 above the front one's upper edge, at about -27.1, which takes
    // a lift of about 65.9.
    EXPECT_NEAR(behind.min.y + lifts[1], front.max.y + 6, 0.001F);
}

TEST_F(HudTest, ANewGuideTextOutlastsTheFadeOfTheOldOne) {
    Hud()->guidePanel->ShowGuideTextMSG(GuideMSGType::RobotSetup, true);
    Wait(2.5F);
    Hud()->guidePanel->ShowGuideTextMSG(GuideMSGType::Synchronization, false);
    // Long enough for the end of the first text's fade to fall into this wait; it must not take
    // the new text with it.
    Wait(2);
    EXPECT_THAT(Hand::Texts(), Contains(Localized("GuideMSG_Synchronization")));
}

// The last round's banner is still fading when the match ends; the victory must not be drawn over it.
TEST_F(HudTest, ANewBannerTakesThePlaceOfOneStillShowing) {
    const Ref<Zarn_GMUIGuidePanel> panel = Hud()->guidePanel;
    // Counts the banners among the panel's children afresh on each call, as showing a new one
    // changes them.
    const auto banners = [&] {
        std::vector<Ref<Zarn_SpriteAnimationMSG>> shown;
        for (const Ref<SceneObject>& child : panel->sceneObject->Children()) {
            if (const Ref<Zarn_SpriteAnimationMSG> banner = child->Get<Zarn_SpriteAnimationMSG>())
                shown.push_back(banner);
        }
        return shown;
    };
    panel->ShowSpriteAnimationMSG(GuideMSGType::RoundEnd, true);
    Step();
    panel->ShowSpriteAnimationMSG(GuideMSGType::Victory, false);
    Step();
    // Only one banner is left two frames after the first was shown, and the check below makes sure
    // that it is the newer one.
    ASSERT_EQ(banners().size(), 1U);
    EXPECT_EQ(banners().front()->ui2dSpriteAnimation->frames.names.front(), "Victory_00");
    Wait(5);
    EXPECT_EQ(banners().size(), 1U) << "an unfading banner stays";
}

TEST_F(HudTest, TheTimerCountsTicksDownToZeroOnlyWhileItIsOn) {
    Hud()->SetIsTickOn(false);
    EXPECT_EQ(hand.Read("Timer/Ticks"), "-");
    Hud()->SetTickTimer(2);
    Hud()->ReceiveTick();
    // The set value is shown while the timer is off, but the tick that came meanwhile has not been
    // counted.
    EXPECT_EQ(hand.Read("Timer/Ticks"), "2");
    Hud()->SetIsTickOn(true);
    // Three ticks from 2 give 1, 0 and 0 again: the count stops instead of going negative.
    for (int tick = 0; tick < 3; ++tick) Hud()->ReceiveTick();
    EXPECT_EQ(hand.Read("Timer/Ticks"), "0");
}

TEST_F(HudTest, AnEmoticonPlaysItsSoundAndItsBubbleGoesAgain) {
    const Ref<Zarn_RobotPanel> panel = Robot(1)->panel;
    panel->EmoticonPlay(EmoticonType::Rirorar_Boo);
    Step(2);
    EXPECT_TRUE(panel->IsEmoticonShowing());
    // The sound started last stands at the end of the list.
    EXPECT_EQ(Zarn_SoundManager::S->sounds.back()->clip,
              Content::Load<AudioClip>("Assets/_SFX/EmoticonSound/MakeFunOfBoo.wav"));
    EXPECT_TRUE(StepUntil([panel] { return !panel->IsEmoticonShowing(); }));
}

TEST_F(HudTest, TheCheatButtonsSwitchIsOfferedOnlyInTraining) {
    hand.Tap("Option_Btn");
    hand.Tap("Cheat_Toggle");
    // Closes the window first, so that the button cannot be out of reach merely because the window
    // covers it.
    hand.PressBack();
    EXPECT_FALSE(Hand::CanTap("Cheat_Btn"));

    Settings::SetInt(SettingKey::kTrainingMode, 0);
    // Built asleep, so that a second interface does not start up beside the running one. Only its
    // option window is taken out and goes through the step below, with training switched off.
    const Ref<SceneObject> onlineHud = Content::Load<Template>("templates/Game/Core/GameScene_UI")->InstantiateAsleep();
    const Ref<SceneObject> window = onlineHud->Child("OptionWindow");
    window->SetParent(nullptr);
    Step();
    EXPECT_FALSE(window->Descendant("Cheat_Toggle")->IsActive());
}

TEST_F(HudTest, AVolumeAppliesAtOnceAndFromTheNextStart) {
    hand.Tap("Option_Btn");
    hand.Slide("Music_Slider", 0.5F);
    EXPECT_NEAR(LocalSettings::MusicVolume(), 0.5, 0.01);
    // The music plays at 0.55 of the slider's value, so 0.5 gives 0.275.
    EXPECT_NEAR(Zarn_SoundManager::S->bgm->Volume(), 0.275, 0.01);

    // Empties the shared pointer, so that the manager read from it below can only be the new one,
    // while the old one is kept for comparison.
    const Ref<Zarn_SoundManager> first = std::exchange(Zarn_SoundManager::S, nullptr);
    Content::Load<Template>("templates/Core/SoundManager")->Instantiate();
    EXPECT_EQ(Zarn_SoundManager::S->bgm->Volume(), first->bgm->Volume());
}

// A robot that has fallen off the edge is not on the first corner's tile, where the tile lookup lands.
TEST_F(HudTest, AFloatingMessageRisesOverItsRobotOnTheBoardAndOffIt) {
    const Ref<Zarn_Tile> start = Tile(40);
    const float pitch = Zarn_ArenaSetter::S->DistanceBetweenTiles();
    // Two tiles sideways and one further out from tile 80, and 3 below it, as for a robot in
    // mid-fall.
    const Vector3 offTheEdge = Zarn_ArenaSetter::S->GetTileByIdx(80)->Position() + Vector3{pitch * 2, -3, pitch};
    for (const Vector3& where : {start->Position(), offTheEdge}) {
        Robot(1)->sceneObject->SetPosition(where);
        Hud()->Create3DMsg(MSG3DEventType::NoPoint, Seat(1), 1);
        const std::vector<Ref<Zarn_3dUIMsg>> messages = Scenes::FindAll<Zarn_3dUIMsg>();
        ASSERT_FALSE(messages.empty());
        const Vector3 shown = messages.back()->sceneObject->Position();
        EXPECT_NEAR(shown.x, where.x, 0.01F);
        EXPECT_NEAR(shown.z, where.z, 0.01F);
        // Even for the robot 3 below the board, the message has to appear above the level of the
        // tiles.
        EXPECT_GT(shown.y, start->Position().y);
        // Hides this round's messages so that they are not taken for the one at the next position.
        for (const Ref<Zarn_3dUIMsg>& message : messages) message->sceneObject->SetActive(false);
    }
}

// Shows a banner without any match around it, so it needs only the engine.
class BannerTest : public EngineTest {};

// The words are drawn into the frames, so each language has frames of its own.
TEST_F(BannerTest, ABannerSpeaksTheDevicesLanguage) {
    // English names carry no language, and a device with another language gets the same frames.
    // The name can differ from the message type, as RoundEnd does with RoundOver.
    const std::tuple<Language, GuideMSGType, const char*> cases[] = {
        {Language::English, GuideMSGType::Victory, "Victory_00"},
        {Language::Other, GuideMSGType::Defeat, "Defeat_00"},
        {Language::Korean, GuideMSGType::SuddenDeath, "SuddenDeath_Korean_00"},
        {Language::German, GuideMSGType::Defeat, "Defeat_German_00"},
        {Language::French, GuideMSGType::RoundEnd, "RoundOver_French_00"},
    };
    for (const auto& [language, type, firstFrame] : cases) {
        EngineOptions options = DefaultOptions();
        options.language = language;
        // The language is an option of the engine's start, so each case begins with a fresh engine
        // before the banner is loaded.
        Restart(options);
        const Ref<Zarn_SpriteAnimationMSG> banner =
            Content::Load<Template>("templates/Hud/Banner")->Instantiate()->Get<Zarn_SpriteAnimationMSG>();
        banner->SetMSG(type, /*isNeedFadeOut=*/false);
        const std::vector<std::string>& frames = banner->ui2dSpriteAnimation->frames.names;
        EXPECT_EQ(frames.size(), 12U) << firstFrame;
        EXPECT_EQ(frames.front(), firstFrame);
    }
}

}  // namespace
