// What `zarn-autoplay tutorial`, which plays the whole of it, does not come across.

#include <gmock/gmock.h>

#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/LocalSettings.h"
#include "frontend/tutorial/TutorialExplaination_Popup.h"
#include "game/MatchTest.h"
#include "match/tutorial/TutorialData.h"
#include "match/tutorial/TutorialScript.h"
#include "match/tutorial/Zarn_TutorialManager.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "presentation/hud/Zarn_SpriteAnimationMSG.h"
#include "robots/modules/Zarn_ModuleCardExcutor.h"
#include "support/Hand.h"

namespace {

using Define::Phase;

// Returns the name of the first source found playing with a clip, or an empty text in silence. The
// empty text may land in a set of heard clips without harm, because the tests only ask whether a
// certain name is in it.
std::string PlayingClip() {
    for (const Ref<AudioSource>& source : Scenes::FindAll<AudioSource>()) {
        if (source->IsPlaying() && source->clip) return source->clip->name;
    }
    return {};
}

bool IsBannerUp() {
    return !Scenes::FindAll<Zarn_SpriteAnimationMSG>().empty();
}

class TutorialTest : public MatchTest {
protected:
    // The setting has to be 0 before the scene loads, because a finished tutorial leads to
    // StartMatching instead and the wait for TutorialSetup would fail.
    void Begin(const std::string& robot) {
        SignIn();
        Settings::SetInt(SettingKey::kTutorialDone, 0);
        Managers::Scene().LoadScene(Define::Scene::GameScene);
        RunUntil(Phase::TutorialSetup);
        hand.Tap("Robots/" + robot);
        hand.Tap("ConfirmBtn");
    }

    // Closes the explanations and takes the offered tiles on the way.
    void PlayUntil(const std::function<bool()>& condition) {
        // The callback acts first and then asks the condition, so the condition sees what a click
        // or touch of the same step has caused. A failed assertion here leaves this helper only,
        // and the test that called it goes on.
        ASSERT_TRUE(StepUntil([&] {
            // A popup that is not initialised yet is left alone and clicked in a later step.
            if (const auto popup = Managers::UI().GetPopupUI<TutorialExplaination_Popup>(); popup && popup->isInit) {
                popup->OnClickButton();
            } else if (CurrentPhase() == Phase::PlaceRobot || CurrentPhase() == Phase::SelectRange) {
                // Touches the tiles from 0 to kTileCount - 1 instead of looking up which ones are
                // offered. The current phase is fetched again for each touch, so no reference to
                // it is held across one.
                for (int index = 0; index < Zarn_ArenaSetter::kTileCount; ++index) {
                    GameController::instance->CurrentPhase()->OnTouchTileEnd(Tile(index));
                }
            }
            return condition();
        }));
    }

    void PlayUntilChoice(int round) {
        // Strictly greater, so the wait ends once the index has moved past the round's
        // beforeChoosing and not while it still equals it.
        PlayUntil([round] { return TutorialData::S->curTutorialIdx > TutorialScript::Of(round).beforeChoosing; });
    }

    // Hand gets a way to step the fixture, so it can let frames pass by itself.
    Hand hand{[this] { Step(); }};
};

// Plays the tutorial to its end with the taught card destroyed after the first round's choice. The
// final checks show that the script does not depend on the card for reaching GameOver with player
// 1 as the winner.
TEST_F(TutorialTest, WithoutAUsableCardThePlayerStillGoesOnWinsAndSendsNothing) {
    Begin("Rirorar");
    // Throws away what signing in has sent, so that the check for no frames at the end covers just
    // the tutorial.
    server.Drain();
    PlayUntilChoice(1);
    hand.Tap("Move");
    PlayUntil([] { return CurrentPhase() == Phase::ResolutionTurn; });
    // This leaves the passive card that Rome gives a Rirorar.
    Robot(1)->moduleCardExcutor->DestroyCard(TutorialScript::kCard);

    for (int round = 2; round <= TutorialScript::kLastRound; ++round) {
        PlayUntilChoice(round);
        hand.Tap(round == 3 ? "Move" : "Attack");
    }
    PlayUntil([] { return CurrentPhase() == Phase::GameOver; });
    EXPECT_EQ(Data().winner, 1);
    EXPECT_THAT(server.DrainTypes(), testing::IsEmpty());
}

TEST_F(TutorialTest, AnExplanationWithoutAButtonStaysUpAndLetsTouchesThrough) {
    Begin("Zarn");
    // Changed while the match still waits in TutorialSetup. Index 1 is the explanation that is up
    // when the test ends.
    TutorialData::S->datas[1]->isButton = false;
    PlayUntil([] { return CurrentPhase() == Phase::SelectBehaviour; });
    hand.WaitFor("GuideLabel");
    hand.Tap("Move");
    Step();
    EXPECT_TRUE(Zarn_GMUI::S->_3dObjectInteractable);
    EXPECT_TRUE(Hand::Sees("GuideLabel"));
    EXPECT_FALSE(Hand::Sees("TapHint"));
    // Still 1 after the tap on Move: the tap reached the button beneath and did not count as
    // closing the explanation.
    EXPECT_EQ(TutorialData::S->curTutorialIdx, 1);
}

TEST_F(TutorialTest, TheFirstStartPlaysTheIntroInTheDevicesLanguageAndThenTheTutorial) {
    // French expects the English voice, which covers the fallback for a language without a voice
    // of its own.
    const std::pair<Language, std::string_view> voices[] = {
        {Language::Korean, "intro_korean"}, {Language::German, "intro_german"}, {Language::French, "intro_english"}};
    // Each language needs a restart, since it is handed over in the engine's options. Signing in
    // and resetting the tutorial setting are repeated after it.
    for (const auto& [language, voice] : voices) {
        EngineOptions options = DefaultOptions();
        options.language = language;
        Restart(options);
        StartServices();
        SignIn();
        Settings::SetInt(SettingKey::kTutorialDone, 0);
        Managers::Scene().LoadScene(Define::Scene::GameScene);

        std::set<std::string> heard;
        bool hasBegunEarly = false;
        ASSERT_TRUE(StepUntil([&] {
            // Collects the clip of each step, because the voice may start and end at any point
            // before TutorialSetup.
            heard.insert(PlayingClip());
            // Latched with |=, so one step with a running phase behind the intro is enough to
            // fail, even if later steps look right.
            hasBegunEarly |= CurrentPhase() != Phase::None && Hand::Sees("IntroVideo_Popup");
            return CurrentPhase() == Phase::TutorialSetup;
        }));
        EXPECT_TRUE(heard.contains(std::string(voice))) << voice;
        EXPECT_FALSE(hasBegunEarly);
    }

    // Once the tutorial is done, a match begins with the matching, and with no intro.
    bool hasSeenIntro = false;
    Settings::SetInt(SettingKey::kTutorialDone, 1);
    Managers::Scene().LoadScene(Define::Scene::GameScene);
    ASSERT_TRUE(StepUntil([&] {
        hasSeenIntro |= Hand::Sees("IntroVideo_Popup");
        return CurrentPhase() == Phase::StartMatching;
    }));
    EXPECT_FALSE(hasSeenIntro);
}

// The last round's banner would hide what the first explanation of the next round points at.
TEST_F(TutorialTest, AnExplanationWaitsForTheBanner) {
    Begin("Zarn");
    PlayUntilChoice(1);
    hand.Tap("Move");
    // Stops with the banner of round 2 still up, which is the moment when an explanation could
    // come too early.
    PlayUntil([] { return Data().round == 2 && IsBannerUp(); });

    bool hasOverlapped = false;
    // Uses StepUntil and not PlayUntil, which would click the explanation away in the step that
    // finds it.
    ASSERT_TRUE(StepUntil([&] {
        const bool isExplaining = static_cast<bool>(Managers::UI().GetPopupUI<TutorialExplaination_Popup>());
        hasOverlapped |= isExplaining && IsBannerUp();
        return isExplaining;
    }));
    EXPECT_FALSE(hasOverlapped);
    // The round's first.
    EXPECT_EQ(TutorialData::S->curTutorialIdx, 2);
}

// The steps are byte offsets at which a character starts, with tags passed over. In "가ü!" the
// characters take 3, 2 and 1 bytes, which gives 0, 3 and 5. In "[FF0000]a[-]" the first tag fills
// bytes 0 to 7, so the letter is at 8, and the closing tag adds a last step at 12, the length of
// the text. A bracket that is never closed counts as a plain character.
TEST(Typewriter, StepsByCharactersAndWholeTags) {
    const std::pair<std::string, std::vector<std::size_t>> cases[] = {
        {"", {}},           {"abc", {0, 1, 2}},         {"가ü!", {0, 3, 5}}, {"[FF0000]a[-]", {8, 12}},
        {"a[b", {0, 1, 2}}, {"a[-][FF0000]b", {0, 12}},
    };
    for (const auto& [text, steps] : cases) EXPECT_EQ(Typewriter::Steps(text), steps) << text;
}

class StepTutorialTest : public GameTest {
protected:
    // The scene is loaded on top of the current one, and the wait lasts until its manager has set
    // S, which the tests use at once. A constructor cannot hold an ASSERT, hence the EXPECT.
    StepTutorialTest() {
        Scenes::Load("scenes/StepTutorial", SceneMode::Additive);
        EXPECT_TRUE(StepUntil([] { return static_cast<bool>(Zarn_TutorialManager::S); }));
    }

    // The first tap completes a line that is still being typed, and the second moves on. The text
    // has to be read between them, since after the second tap the line may be another one or gone.
    std::string FinishLine() {
        hand.Tap("Next_Btn");
        Step(5);
        std::string line = hand.Read("Line");
        hand.Tap("Next_Btn");
        return line;
    }

    Hand hand{[this] { Step(); }};
};

TEST_F(StepTutorialTest, RunsFromTheFirstStepToTheLastAndWaitsWhereAStepNeedsInput) {
    Zarn_TutorialManager::S->TutorialStart("Welcome");
    Step(10);
    // Ten steps have typed two characters, so the line is known to be unfinished when FinishLine
    // taps.
    EXPECT_EQ(hand.Read("Line"), "We");
    EXPECT_FALSE(Hand::CanTap("Go_Btn"));
    EXPECT_EQ(FinishLine(), "Welcome to Zarn!");
    EXPECT_EQ(FinishLine(), "Let us look around.");
    EXPECT_TRUE(Hand::Sees("Focus"));
    EXPECT_EQ(FinishLine(), "Press this button next.");

    // A long wait without input: the line stays hidden and the tutorial does not move on until
    // Go_Btn is tapped.
    Step(60);
    EXPECT_FALSE(Hand::Sees("Line"));
    hand.Tap("Go_Btn");
    EXPECT_EQ(FinishLine(), "Well done.");
    Step();
    // The manager is gone one step after the last line, so S is empty and must not be used any
    // more.
    EXPECT_FALSE(Zarn_TutorialManager::S);
}

// Covers both ways to start, by name and by index, with a value that matches no step.
TEST_F(StepTutorialTest, AnUnknownStepDoesNothing) {
    Zarn_TutorialManager::S->TutorialStart("Nowhere");
    Zarn_TutorialManager::S->TutorialStart(3);
    Step();
    EXPECT_FALSE(Zarn_TutorialManager::S->isShowingTutorial);
    EXPECT_FALSE(Hand::Sees("Line"));
}

}  // namespace
