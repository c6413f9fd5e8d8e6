/*
 * Builds a puppet from a small controller and checks when its Animator sends events, how it poses
 * and fades, and which state it ends in. Events reach the Audience component by name, and it notes
 * them with the frames passed since it was made. The tests step frames of a sixtieth of a second,
 * so a moment half a second into a state shows up as frame 30. The expected lists follow from the
 * length, speed and start of each state.
 */
#include "engine/animation/Animator.h"

#include <gmock/gmock.h>

#include "engine/content/Description.h"
#include "engine/graphics/Renderer.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Notes each event with the frame it came in.
class Audience : public Component {
public:
    static void Describe(Description<Audience>& type) {
        type.Operation("Hear", &Audience::Hear).Operation("Interrupt", &Audience::Interrupt);
    }

    std::vector<std::string> heard;
    // Taken when the component is made, so building the puppet sets the zero that the numbers in
    // heard count from.
    Time::FrameNumber start = Time::Frame();
    float armHeight = 0;

    // Reads the arm as it stands, without calling Pose, so armHeight tells whether the pose was in
    // place before the event was sent. A later word overwrites the height of an earlier one.
    void Hear(const std::string& word) {
        heard.push_back(fmt::format("{} {}", word, Time::Frame() - start));
        armHeight = sceneObject->Child("Arm")->LocalPosition().y;
    }
    // Changes the state from inside an event, while others due in the same frame may still be
    // waiting.
    void Interrupt() { sceneObject->Get<Animator>()->Play("Rest"); }
};
REGISTER_TYPE(Audience, Component);

class Announcer : public StateBehaviour {
public:
    void OnStateEnter(Ref<Animator> animator) override { animator->sceneObject->Send("Hear", "enter"); }
    void OnStateExit(Ref<Animator> animator) override { animator->sceneObject->Send("Hear", "exit"); }
};
REGISTER_TYPE(Announcer, StateBehaviour);

// An event's "at" is a fraction of its state's length: Walk lasts 0.5 seconds, so its lap at 1
// comes after 30 frames. Speed shortens the wait: ouch, at 0.1 of one second at speed 2, comes
// after 3 frames. Swing gives no length and lasts until its last key, at one second.
constexpr const char* kPuppet = R"({
    "components": {"Audience": {}, "Animator": {"controller": {"type": "AnimatorController", "start": "Rest",
        "transitions": [{"to": "Down", "when": {"isDead": true}}],
        "states": {
            "Rest": {"loop": true, "length": 1, "transitions": [{"to": "Walk", "when": {"isMoving": true}}]},
            "Walk": {"loop": true, "length": 0.5, "transitions": [{"to": "Rest", "when": {"isMoving": false}}],
                     "events": [{"at": 1, "call": "Hear", "argument": "lap"}, {"at": 0, "call": "Hear", "argument": "step"}]},
            "Swing": {"tracks": [{"target": "Arm", "property": "position", "keys": [[0, [0, 0, 0]], [1, [0, 10, 0]]]}],
                      "events": [{"at": 0.5, "call": "Hear", "argument": "hit"}, {"at": 1, "call": "Hear", "argument": "done"}]},
            "Flinch": {"length": 1, "speed": 2, "next": "Rest", "events": [{"at": 0.1, "call": "Hear", "argument": "ouch"}]},
            "Feint": {"length": 1, "events": [{"at": 0.5, "call": "Interrupt"}, {"at": 0.5, "call": "Hear", "argument": "late"}]},
            "Down": {"length": 1, "behaviours": [{"type": "Announcer"}]},
            "Fade": {"tracks": [{"target": "Arm", "property": "Renderer.color", "keys": [[0, "#FF0000"], [1, "#0000FF"]]},
                                {"target": "Arm", "property": "QuadRenderer.size", "keys": [[0, [0, 0]], [1, [2, 4]]]},
                                {"target": "Arm", "property": "active", "keys": [[0, true], [0.75, false]]}]}}}}},
    "children": [{"name": "Arm", "position": [0, 1, 0], "components": {"QuadRenderer": {}}}]})";

class AnimatorTest : public EngineTest {
protected:
    float PosedArmHeight() {
        animator->Pose();
        return arm->LocalPosition().y;
    }

    // Members are initialised in the order of their declaration, so the puppet must stay above the
    // three that are looked up in it.
    Ref<SceneObject> puppet = Build(kPuppet);
    Ref<SceneObject> arm = puppet->Child("Arm");
    Ref<Animator> animator = puppet->Get<Animator>();
    Ref<Audience> audience = puppet->Get<Audience>();
};

TEST_F(AnimatorTest, EventsComeOnceOnGameTimeAndSeeThePose) {
    animator->Play("Swing");
    Step(30);
    EXPECT_FLOAT_EQ(audience->armHeight, 5);
    Step(200);
    EXPECT_THAT(audience->heard, ElementsAre("hit 30", "done 60"));
    EXPECT_FLOAT_EQ(arm->LocalPosition().y, 10);
}

TEST_F(AnimatorTest, ACrossFadeDropsTheOldEventsAndKeepsAllTheNew) {
    animator->Play("Swing");
    Step(29);
    // Swing's hit was due at frame 30, one frame from here, and is dropped. Flinch's ouch comes at
    // 29 + 3 = 32, well within the 30 frames of the fade.
    animator->CrossFade("Flinch", 0.5F);
    Step(100);
    EXPECT_THAT(audience->heard, ElementsAre("ouch 32"));
    EXPECT_EQ(animator->CurrentState(), "Rest");
}

// Interrupt and late are both due at 0.5, and Interrupt is listed first, so the state is gone
// before late has its turn.
TEST_F(AnimatorTest, AnEventThatChangesTheStateSilencesThoseAfterIt) {
    animator->Play("Feint");
    Step(100);
    EXPECT_THAT(audience->heard, ElementsAre());
}

TEST_F(AnimatorTest, AskingForTheCurrentStateRestartsItUnlessItLoops) {
    animator->Play("Swing");
    Step(40);
    // Swing does not loop, so it starts over at frame 40 and repeats its hit at 40 + 30 = 70. Walk
    // loops, so the same request at frame 110 leaves its laps at 130 and 160.
    animator->CrossFade("Swing", 0.1F);
    Step(60);
    animator->SetBool("isMoving", true);
    animator->Play("Walk");
    Step(10);
    animator->CrossFade("Walk", 0.1F);
    Step(50);
    EXPECT_THAT(audience->heard,
                ElementsAre("hit 30", "hit 70", "done 100", "step 101", "lap 130", "step 130", "lap 160", "step 160"));
}

TEST_F(AnimatorTest, AFadeBlendsBackToWhereThingsWereAuthored) {
    animator->Play("Swing");
    Step(30);
    animator->CrossFade("Rest", 0.5F);
    EXPECT_FLOAT_EQ(PosedArmHeight(), 5);
    Step(15);
    // Rest has no track for the arm, so the fade leads to the authored height of 1. Half way, the
    // arm is at (5 + 1) / 2 = 3, which shows that Swing stays at 5 and does not play on beneath
    // the fade.
    EXPECT_FLOAT_EQ(PosedArmHeight(), 3);
    Step(15);
    EXPECT_FLOAT_EQ(PosedArmHeight(), 1);
}

TEST_F(AnimatorTest, ParametersTakeTransitionsAndBehavioursHearOfThem) {
    animator->SetBool("isMoving", true);
    Step();
    EXPECT_EQ(animator->CurrentState(), "Walk");
    animator->SetBool("isDead", true);
    Step(5);
    animator->SetBool("isDead", false);
    animator->Play("Swing");
    // Walk is entered in frame 1 and sends its step at 0 in frame 2, before the controller's own
    // transition to Down is taken in that frame. The exit is heard from Play itself, as no frame
    // follows it.
    EXPECT_THAT(audience->heard, ElementsAre("step 2", "enter 2", "exit 6"));
}

TEST_F(AnimatorTest, ReactivatingGoesBackToTheStart) {
    animator->Play("Swing");
    Step(30);
    puppet->SetActive(false);
    puppet->SetActive(true);
    EXPECT_EQ(animator->CurrentState(), "Rest");
    EXPECT_FLOAT_EQ(arm->LocalPosition().y, 1);
}

TEST_F(AnimatorTest, TracksDriveFieldsAndActivity) {
    animator->Play("Fade");
    // Half a second in, colour and size are midway between their keys, but activity holds its
    // value until the next key, at 0.75 seconds or frame 45.
    Step(30);
    animator->Pose();
    EXPECT_NEAR(arm->Get<QuadRenderer>()->MainMaterial().color.b, 0.5F, 0.01F);
    EXPECT_EQ(arm->Get<QuadRenderer>()->size, Vector2(1, 2));
    EXPECT_TRUE(arm->IsActive());
    Step(30);
    EXPECT_FALSE(arm->IsActive());
}

TEST_F(AnimatorTest, CheckFindsWhatAControllerNamesInVain) {
    animator->Check();
    for (const char* state : {R"({"next": "Gone"})", R"({"clip": "Gone"})",
                              R"({"tracks": [{"target": "Gone", "property": "scale", "keys": [[0, 1]]}]})",
                              R"({"tracks": [{"property": "Animator.gone", "keys": [[0, 1]]}]})"}) {
        const std::string json = R"({"components": {"Animator": {"controller": {"type": "AnimatorController",
            "states": {"A": )" + std::string(state) +
                                 "}}}}}";
        // Build stands inside the expectation too, so a mistake may be reported while building or
        // by Check.
        EXPECT_THROW(Build(json)->Get<Animator>()->Check(), ContentError) << state;
    }
}

}  // namespace
