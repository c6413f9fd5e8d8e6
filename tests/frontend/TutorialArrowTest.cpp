/*
 * Checks where PlaceArrow puts the tutorial's arrow around a target, given rectangles that it
 * should keep clear of. The expected values follow from the geometry: y grows upwards, the arrow
 * reaches 128 units from its tip plus 16 for the bob, and it is 128 wide. Together the cases fix
 * an order of preference among the sides and among the things covered.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frontend/tutorial/ArrowPlacement.h"

namespace {

const Vector2 kArrow{128, 128};
constexpr float kBob = 16;
// Centred on the origin, so the top edge is at 540 and the right one at 960.
const Rect kView{{-960, -540}, {960, 540}};

struct Case {
    const char* what;
    Rect target;
    std::vector<Rect> texts;
    Vector2 tip;
    // 0 points down from above, 180 up from below, 90 rightwards from the left and -90 leftwards
    // from the right.
    float degrees;
    bool clear;
};

TEST(TutorialArrow, PointsAtItsTargetWithoutHidingAText) {
    // Above the second target the arrow would reach 530 + 144 = 674, past the view's 540, so it
    // goes below. In the third case a centred arrow spans x from 686 to 814 and hits the label
    // that ends at 760; at 836 it spans 772 to 900, flush with the target's end. From the left, it
    // spans y from -64 to 64 and fits between texts at -70 and 70.
    const Case cases[] = {
        {"down from above", {{-100, -40}, {100, 40}}, {}, {0, 40}, 0, true},
        {"up from below at the top of the view", {{700, 480}, {900, 530}}, {}, {800, 480}, 180, true},
        // A button in a column, whose neighbour's label begins at the same side: the arrow slides to the far end.
        {"along the edge, past the label of the button above",
         {{600, -40}, {900, 40}},
         {{{640, 60}, {760, 100}}, {{640, -140}, {760, -60}}},
         {836, 40},
         0,
         true},
        {"in from the left, between texts above and below",
         {{-100, -40}, {100, 40}},
         {{{-300, 70}, {300, 300}}, {{-300, -300}, {300, -70}}},
         {-100, 0},
         90,
         true},
        {"from the right when the left is taken too",
         {{-100, -40}, {100, 40}},
         {{{-300, 70}, {300, 300}}, {{-300, -300}, {300, -70}}, {{-400, -60}, {-120, 60}}},
         {100, 0},
         -90,
         true},
        {"above, as before, when no place is clear", {{-100, -40}, {100, 40}}, {kView}, {0, 40}, 0, false},
    };
    for (const Case& test : cases) {
        const ArrowPlacement place = PlaceArrow(test.target, kArrow, kBob, kView, {test.texts});
        EXPECT_EQ(place.tip, test.tip) << test.what;
        EXPECT_EQ(place.degrees, test.degrees) << test.what;
        EXPECT_EQ(place.clear, test.clear) << test.what;
    }
}

TEST(TutorialArrow, KeepsOffButtonsAndThenPicturesWhereItHasTheRoom) {
    const Rect target{{-100, -40}, {100, 40}};
    const std::vector<Rect> buttonAbove{{{-150, 70}, {150, 150}}};
    // Above, the arrow would take y from 40 to 184 and cover the button that begins at 70.
    const ArrowPlacement below = PlaceArrow(target, kArrow, kBob, kView, {.buttons = buttonAbove});
    EXPECT_EQ(below.tip, Vector2(0, -40));
    EXPECT_EQ(below.degrees, 180);

    // A portrait below is covered only when a button is the other choice.
    const std::vector<Rect> portraitBelow{{{-60, -200}, {60, -60}}};
    const ArrowPlacement beside = PlaceArrow(target, kArrow, kBob, kView, {{}, buttonAbove, portraitBelow});
    EXPECT_EQ(beside.tip, Vector2(-100, 0));
    EXPECT_EQ(beside.degrees, 90);
    const std::vector<Rect> everywhere{kView};
    // Here a picture is covered wherever the arrow goes, so the button alone decides and the place
    // below wins again.
    EXPECT_EQ(PlaceArrow(target, kArrow, kBob, kView, {{}, buttonAbove, everywhere}).tip, Vector2(0, -40));

    // Between the labels of the buttons above and below, and the explanation at the left, only a button's end is left.
    const Rect training{{600, -40}, {900, 40}};
    // The explanation ends at x = 580, within the 456 to 600 that an arrow at the left needs, and
    // at the right it would reach 1044, beyond the view.
    const std::vector<Rect> texts{{{640, 60}, {760, 100}}, {{640, -140}, {760, -60}}, {{-900, -300}, {580, 300}}};
    const std::vector<Rect> buttons{{{600, 50}, {900, 130}}, {{600, -200}, {900, -50}}};
    const ArrowPlacement onButton = PlaceArrow(training, kArrow, kBob, kView, {texts, buttons});
    EXPECT_EQ(onButton.tip, Vector2(836, 40));
    // Covering a button does not count against clear.
    EXPECT_TRUE(onButton.clear);
}

TEST(TutorialArrow, CoversALittleOfALabelRatherThanARobot) {
    // A health bar, with the robot's name above it and the robot below.
    const Rect bar{{-50, -10}, {50, 10}};
    const std::vector<Rect> name{{{-80, 14}, {80, 50}}};
    const std::vector<Rect> robot{{{-40, -120}, {40, -14}}};
    const ArrowPlacement beside = PlaceArrow(bar, kArrow, kBob, kView, {.texts = name, .robots = robot});
    // At the left the arrow covers x from -80 to -50 of the name, a strip 30 wide; above, it would
    // cover 128 of it. It ends 10 short of the robot.
    EXPECT_EQ(beside.tip, Vector2(-50, 0));
    EXPECT_EQ(beside.degrees, 90);
    EXPECT_FALSE(beside.clear);

    // With room beside the tag, the arrow covers neither.
    const std::vector<Rect> shortName{{{-40, 14}, {40, 50}}};
    const ArrowPlacement clear = PlaceArrow(bar, kArrow, kBob, kView, {.texts = shortName, .robots = robot});
    EXPECT_EQ(clear.degrees, 90);
    EXPECT_TRUE(clear.clear);
}

TEST(TutorialArrow, BobsAwayFromItsTarget) {
    const Rect target{{-100, -40}, {100, 40}};
    EXPECT_EQ(PlaceArrow(target, kArrow, kBob, kView, {}).away, Vector2(0, 1));
    const std::vector<Rect> aboveAndBelow{{{-300, 70}, {300, 300}}, {{-300, -300}, {300, -70}}};
    // The direction is a unit vector from the target towards the arrow, so it turns with the side
    // chosen.
    EXPECT_EQ(PlaceArrow(target, kArrow, kBob, kView, {aboveAndBelow}).away, Vector2(-1, 0));
}

}  // namespace
