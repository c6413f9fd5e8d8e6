/*
 * Drives the interface as a user would: Show builds widgets from JSON under a root panel, Hand
 * taps, drags and types while stepping frames, and the tests read back edges, clicks and drawn
 * vertices. Edges are in interface units counted from the middle of the screen, which is 1920 by
 * 1080 units to begin with. Layout can be read right after a change, without a step, whereas input
 * needs frames to be handled.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"
#include "support/Hand.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

class WidgetTest : public EngineTest {
protected:
    WidgetTest() { hand.patience = 0.1F; }

    // Splices the text into the root's list of children, so it has to be one or more JSON objects
    // separated by commas.
    void Show(const std::string& children) {
        root = Build(R"({"components": {"Panel": {}}, "children": [)" + children + "]}");
    }

    template <class T>
    Ref<T> The(std::string_view name) {
        return root->Descendant(name)->Get<T>();
    }

    // Left, bottom, right and top in whole interface units.
    std::vector<int> Edges(std::string_view name) {
        // ScreenRect answers in pixels. Converting to units and rounding lets the tests compare
        // whole numbers whatever the window size.
        const Rect rect = Ui::ScreenRect(root->Descendant(name));
        const glm::ivec4 edges = glm::round(Vector4(Ui::ToUnits(rect.min), Ui::ToUnits(rect.max)));
        return {edges.x, edges.y, edges.z, edges.w};
    }

    // Reaches only the buttons that exist at this moment, so it has to be called after the tree is
    // complete.
    void RecordClicks() {
        for (const Ref<Button>& button : root->GetAllInChildren<Button>()) {
            button->onClick.Add(button, [this, button] { clicks.push_back(button->sceneObject->name); });
        }
    }

    static Overlay Drawn() {
        Overlay overlay;
        Ui::BuildOverlay(overlay);
        return overlay;
    }

    // Hand moves time on through this function, so its gestures run the same frames as the rest of
    // the test.
    Hand hand{[this] { Step(); }};
    Ref<SceneObject> root;
    std::vector<std::string> clicks;
};

TEST_F(WidgetTest, AnchorsFollowTheWindowWhateverThePanelHangsUnder) {
    Show(
        R"({"name": "Corner", "position": [0, -5], "components": {"Widget": {"size": [100, 50]}, "Anchor": {"right": 10, "top": 20}}},
            {"name": "Bar", "components": {"Widget": {"size": 100}, "Anchor": {"left": 60, "right": 60, "bottom": 0}}, "children": [
                {"name": "Inner", "components": {"Widget": {}, "Anchor": {"fill": 10}}},
                {"name": "Cover", "components": {"Widget": {"size": [16, 9]}, "Anchor": {"screen": true, "cover": true}}},
                {"name": "Margin", "components": {"Widget": {"size": [2400, 1440]}, "Anchor": {"screen": true, "cover": true}}}]})");
    const Ref<SceneObject> holder = SceneObject::Create("Holder");
    holder->SetLocalPosition({500, 500, 0});
    // Keeping the local pose would carry the root 500 units away if the holder counted, but the
    // outermost panel is laid out on the screen.
    root->SetParent(holder, Keep::LocalPose);

    // The right edge is 960 - 10 = 950 and the top is 540 - 20 - 5 = 515: the object's own
    // position of -5 is added to the anchor.
    EXPECT_THAT(Edges("Corner"), ElementsAre(850, 465, 950, 515));
    // Bar spans -900 to 900 and -540 to -440, and the fill of 10 takes that much off each side.
    EXPECT_THAT(Edges("Inner"), ElementsAre(-890, -530, 890, -450));
    EXPECT_THAT(Edges("Margin"), ElementsAre(-1200, -720, 1200, 720));
    // A 4:3 window keeps 1920 units across and grows to 1440 in height, so the top edge moves from
    // 540 to 720.
    Application::SetScreenSize({1024, 768});
    EXPECT_THAT(Edges("Corner"), ElementsAre(850, 645, 950, 695));
    // To cover a height of 1440, a 16:9 shape needs a width of 2560.
    EXPECT_THAT(Edges("Cover"), ElementsAre(-1280, -720, 1280, 720));
    EXPECT_THAT(Edges("Margin"), ElementsAre(-1200, -720, 1200, 720));
    // A window wider than 16:9 keeps 1080 units in height and grows to 2400 across. Inner now ends
    // at 1200 - 60 - 10 = 1130.
    Application::SetScreenSize({2400, 1080});
    EXPECT_THAT(Edges("Inner"), ElementsAre(-1130, -530, 1130, -450));
    EXPECT_THAT(Edges("Margin"), ElementsAre(-1200, -720, 1200, 720));
    // Wider than the margin: it grows again.
    Application::SetScreenSize({3840, 1080});
    // Covering 3840 takes a factor of 3840 / 2400 = 1.6, which makes the height 2304.
    EXPECT_THAT(Edges("Margin"), ElementsAre(-1920, -1152, 1920, 1152));
}

TEST_F(WidgetTest, GridClosesUpOverInactiveChildren) {
    // A width of 250 holds two cells of 100, centred as a block from -100 to 100, with the first
    // row from 100 to 200. The position of 900 given to C has no effect, since the grid places it.
    Show(R"({"components": {"Widget": {"size": [250, 400]}, "Grid": {"cell": 100, "align": "Top"}}, "children": [
                {"name": "A", "components": {"Widget": {"size": 80}}}, {"name": "B"},
                {"name": "C", "position": [900, 900], "components": {"Widget": {}, "Anchor": {"fill": 5}}}]})");
    EXPECT_THAT(Edges("A"), ElementsAre(-90, 110, -10, 190));
    // C is third and so opens the second row, inset by 5. Once B is inactive it takes the second
    // cell of the first row.
    EXPECT_THAT(Edges("C"), ElementsAre(-95, 5, -5, 95));
    root->Descendant("B")->SetActive(false);
    EXPECT_THAT(Edges("C"), ElementsAre(5, 105, 95, 195));
}

// What a walk down the tree finds must be what asking for each part finds, through a grid that skips an inactive child,
// a turned and scaled object, and a panel further down that is faded out.
TEST_F(WidgetTest, OneWalkPlacesAndShowsATreeAsAskingForEachPartDoes) {
    Show(R"({"name": "Tag", "position": [300, 100], "rotation": [0, 0, 30], "scale": 0.5, "children": [
                {"name": "Wide", "components": {"Widget": {"size": [200, 20]}}},
                {"name": "Clear", "components": {"Widget": {"size": 900, "alpha": 0}}},
                {"name": "Off", "active": false, "components": {"Widget": {"size": 900}}},
                {"name": "Faded", "components": {"Panel": {"alpha": 0}}, "children": [
                    {"name": "Hidden", "components": {"Widget": {"size": 900}}}]},
                {"name": "Row", "position": [0, 400], "components": {"Widget": {"size": 100}, "Grid": {"cell": 100}},
                 "children": [{"name": "Gone", "active": false}, {"name": "Cell", "components": {"Widget": {"size": 60}}},
                              {"name": "Last", "components": {"Widget": {"size": 80}}}]}]})");
    const Ref<SceneObject> tag = root->Descendant("Tag");
    // Rounds to whole units, so that the small differences in floating point between two ways of
    // reaching the same place do not count.
    const auto edgesOf = [](const Rect& rect) {
        const glm::ivec4 edges = glm::round(Vector4(Ui::ToUnits(rect.min), Ui::ToUnits(rect.max)));
        return std::vector<int>{edges.x, edges.y, edges.z, edges.w};
    };
    // Starts from the first name's rectangle rather than an empty one; joining that rectangle with
    // itself changes nothing.
    const auto joined = [tag](std::initializer_list<std::string_view> names) {
        Rect area = Ui::ScreenRect(tag->Descendant(*names.begin()));
        for (const std::string_view name : names) area = area.Joined(Ui::ScreenRect(tag->Descendant(name)));
        return area;
    };

    std::vector<std::string> visited;
    Layout::ForEachPlacement(tag, [&](SceneObject& each, const Placement& placement) {
        visited.push_back(each.name);
        const Placement asked = Layout::PlacementOf(&each);
        EXPECT_EQ(edgesOf(placement.toScreen.Around(placement.rect)), edgesOf(asked.toScreen.Around(asked.rect)))
            << each.name;
        EXPECT_EQ(placement.alpha, asked.alpha) << each.name;
        // The start of the walk is left out. For the others, going one level down from the parent
        // must lead to the same place as asking from scratch.
        if (each.Parent() && &each != tag.Get()) {
            const Placement below = Layout::PlacementBelow(Layout::PlacementOf(each.Parent()), &each);
            EXPECT_EQ(edgesOf(below.toScreen.Around(below.rect)), edgesOf(asked.toScreen.Around(asked.rect)))
                << each.name;
        }
    });
    // Off and Gone are inactive and are passed over. Objects that are merely transparent, such as
    // Clear and Hidden, are still visited.
    EXPECT_THAT(visited, ElementsAre("Tag", "Wide", "Clear", "Faded", "Hidden", "Row", "Cell", "Last"));
    EXPECT_NE(edgesOf(Ui::ScreenRect(tag->Descendant("Last"))), edgesOf(Ui::ScreenRect(tag->Descendant("Row"))));

    // Clear is left out for its own alpha and Hidden for that of the panel above it. Either would
    // make the area far larger, being 900 wide before scaling.
    EXPECT_EQ(edgesOf(Ui::ShownArea(tag)), edgesOf(joined({"Wide", "Row", "Cell", "Last"})));
    EXPECT_TRUE(Ui::ShownArea(tag->Descendant("Faded")).IsEmpty());
    // With the panel opaque, Hidden counts as well.
    root->Descendant("Faded")->Get<Panel>()->SetAlpha(1);
    EXPECT_EQ(edgesOf(Ui::ShownArea(tag)), edgesOf(joined({"Wide", "Row", "Cell", "Last", "Hidden"})));
    tag->SetActive(false);
    EXPECT_TRUE(Ui::ShownArea(tag).IsEmpty());
    // With no panel above, only what has a panel of its own shows.
    tag->SetActive(true);
    tag->SetParent(nullptr, Keep::LocalPose);
    EXPECT_EQ(edgesOf(Ui::ShownArea(tag)), edgesOf(joined({"Hidden"})));
    // Now the outermost panel, which is laid out on the screen whatever it hangs under.
    const Placement outermost = Layout::PlacementBelow(Layout::PlacementOf(tag), tag->Child("Faded"));
    const Placement asked = Layout::PlacementOf(tag->Child("Faded"));
    // Compares the area here, where the walk above compared the rectangle.
    EXPECT_EQ(edgesOf(outermost.toScreen.Around(outermost.area)), edgesOf(asked.toScreen.Around(asked.area)));
}

TEST_F(WidgetTest, TouchesGoToTheTopmostControlThatCanBeSeen) {
    // Popup has no widget of its own, yet its Blocker takes touches at the centre of the screen.
    // Its depth of 10 puts it above Low, which has 5.
    Show(R"({"name": "Popup", "components": {"Panel": {"depth": 10}, "Blocker": {}}, "children": [
                {"name": "Inner", "position": [300, 0], "components": {"Panel": {"depth": 1}, "Widget": {"size": 100}, "Button": {}}}]},
            {"name": "Low", "components": {"Panel": {"depth": 5}, "Widget": {"size": 100}, "Blocker": {}, "Button": {}}})");
    RecordClicks();
    EXPECT_THAT([&] { hand.Tap("Low"); }, ThrowsMessage<HandError>(HasSubstr("covered by")));
    // The touch is taken but reaches no button, as the recorded clicks confirm.
    hand.TapAt(Ui::ToPixels({0, 0}));
    EXPECT_TRUE(Ui::TookTouch(0));
    // Inner has a depth of only 1 but lies inside Popup, so it is still reached above its parent's
    // Blocker.
    hand.Tap("Popup/Inner");
    // A panel faded to nothing stops taking touches together with what is inside it: Inner no
    // longer answers at 300, and Low is uncovered.
    The<Panel>("Popup")->SetAlpha(0);
    hand.TapAt(Ui::ToPixels({300, 0}));
    EXPECT_FALSE(Ui::TookTouch(0));
    hand.Tap("Low");
    EXPECT_THAT(clicks, ElementsAre("Inner", "Low"));
}

TEST_F(WidgetTest, AButtonClicksOnlyIfItIsStillThereAndEnabledWhenTheFingerLiftsOverIt) {
    Show(R"({"name": "B", "components": {"Widget": {"size": 100}, "Button": {}}})");
    RecordClicks();
    const Ref<Button> button = The<Button>("B");
    const Vector2 center = Ui::ToPixels({0, 0});
    // The button reaches 50 to each side, so a finger lifted at 200 is off it and must not click.
    hand.Drag(center, Ui::ToPixels({200, 0}));
    // Disables the button between press and lift. The first tap below meets this change halfway,
    // and the second finds the button already disabled.
    button->onPress.Add(button, [button] { button->SetEnabled(false); });
    hand.TapAt(center);
    hand.TapAt(center);
    // A disabled button still takes the touch, so nothing behind it would get it.
    EXPECT_TRUE(Ui::TookTouch(0));
    button->SetEnabled(true);
    button->onPress.Clear();
    // The harder case: the button's object is destroyed by its own press, before the finger lifts.
    button->onPress.Add(button, [button] { button->sceneObject->Destroy(); });
    hand.TapAt(center);
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(WidgetTest, AListScrollsFromItsCellsWithoutClickingThem) {
    Show(R"({"name": "View", "components": {"Widget": {"size": 300}, "ScrollView": {}}, "children": [
                {"name": "Rows", "components": {"Grid": {"cell": [0, 100]}}}]})");
    for (int i = 0; i < 10; ++i) {
        const Ref<SceneObject> row = SceneObject::Create("Row" + std::to_string(i), root->Descendant("Rows"));
        row->Add<Widget>()->SetSize({300, 100});
        row->Add<Button>();
    }
    // Comes after the loop, since rows added later would have no click handler.
    RecordClicks();
    const Ref<ScrollView> view = The<ScrollView>("View");
    // Ten rows of 100 make 1000, of which the view shows 300.
    EXPECT_FLOAT_EQ(view->Range(), 700);
    // Row4 lies from -350 to -250, below the view's edge at -150, so the hidden part of a list
    // must not count as interface.
    EXPECT_FALSE(Ui::IsOverInterface(Ui::ScreenRect(root->Descendant("Row4")).Center()));

    // Begins on Row1, which is a button. The drag has to become a scroll, and no click of Row1 may
    // appear in the list below.
    hand.Drag(Ui::ToPixels({0, 0}), Ui::ToPixels({0, 120}));
    EXPECT_NEAR(view->Offset(), 120, 1);
    hand.TurnWheel(Ui::ToPixels({0, 0}), 50);
    // A turn this large would go past the top, so the offset stops at 0 exactly.
    EXPECT_EQ(view->Offset(), 0);
    // With the offset at 0 this row is far below the view, so it has to be scrolled into sight
    // before it can be clicked.
    hand.Tap("Row9");
    EXPECT_THAT(clicks, ElementsAre("Row9"));

    for (int i = 2; i < 10; ++i) root->Descendant("Row" + std::to_string(i))->Destroy();
    // The two rows left are shorter than the view, so the offset must fall back to 0 and put Row0
    // at the top. The rows removed no longer count, although no frame has been stepped since.
    EXPECT_THAT(Edges("Row0"), ElementsAre(-150, 50, 150, 150));
}

TEST_F(WidgetTest, SlidersTogglesAndSticksFollowTheFinger) {
    Show(
        R"({"name": "Slider", "components": {"Widget": {"size": [400, 80]}, "Slider": {"value": 0.25, "thumb": "Thumb"}},
             "children": [{"name": "Thumb", "components": {"Widget": {"size": 40}, "Button": {}}}]},
            {"name": "Toggle", "position": [0, 200], "components": {"Widget": {"size": 80}, "Toggle": {"mark": "Mark"}},
             "children": [{"name": "Mark"}]},
            {"name": "Stick", "position": [600, 0], "components": {"Widget": {"size": 200}, "Joystick": {}}})");
    hand.Slide("Slider", 0.9F);
    EXPECT_NEAR(The<Slider>("Slider")->Value(), 0.9F, 0.001F);
    // The track runs from -200 to 200, so 0.9 puts the thumb's middle at -200 + 360 = 160, with 20
    // to either side.
    EXPECT_THAT(Edges("Thumb"), ElementsAre(140, -20, 180, 20));

    EXPECT_FALSE(Hand::Sees("Mark"));
    hand.Tap("Toggle");
    EXPECT_TRUE(Hand::Sees("Mark"));

    // The touches are pushed directly because the finger has to stay down while the stick is read.
    Input::PushTouch(0, TouchPhase::Began, Ui::ToPixels({600, 0}));
    Input::PushTouch(0, TouchPhase::Moved, Ui::ToPixels({900, -400}));
    Step(2);
    // The finger is (300, -400) from the centre, a length of 500 and well outside the stick. The
    // result is cut to length 1, which keeps the direction: 0.6 and -0.8.
    EXPECT_NEAR(The<Joystick>("Stick")->Horizontal(), 0.6F, 0.001F);
    EXPECT_NEAR(The<Joystick>("Stick")->Vertical(), -0.8F, 0.001F);
    Input::PushTouch(0, TouchPhase::Ended, {});
    Step();
    // Lifting the finger lets the stick spring back to the middle.
    EXPECT_EQ(The<Joystick>("Stick")->Vertical(), 0);
}

TEST_F(WidgetTest, ATextFieldEditsWholeCharacters) {
    Show(
        R"({"name": "Field", "components": {"Widget": {"size": 400}, "TextInput": {"label": "Text", "limit": 5, "placeholder": "Hint"}},
             "children": [{"name": "Text", "components": {"Label": {}}}, {"name": "Hint"}]})");
    const Ref<TextInput> input = The<TextInput>("Field");
    int submissions = 0;
    input->onSubmit.Add(input, [&] { ++submissions; });

    hand.Type("Field", "로\n봇[-]too long");
    // The newline is dropped and the limit of 5 counts characters: two Hangul syllables and three
    // signs, though they take nine bytes in UTF-8. The typed [-] must show as text and not act as
    // markup.
    EXPECT_EQ(hand.Read("Text"), "로봇[-]");
    EXPECT_FALSE(Hand::Sees("Hint"));
    // Right steps over the first syllable and Delete removes the second whole. Backspace at the
    // end takes the closing bracket, which leaves three characters.
    for (const Key key : {Key::Home, Key::Right, Key::Delete, Key::End, Key::Backspace}) hand.Press(key);
    // Text still being composed when Return arrives has to be taken into the field before it is
    // submitted.
    Input::PushComposition("한");
    hand.Press(Key::Return);
    EXPECT_EQ(input->Text(), "로[-한");
    EXPECT_EQ(submissions, 1);
    EXPECT_FALSE(Input::HasTextFocus());

    // Ends the composition, so that no unfinished text is left to hide the hint.
    Input::PushComposition("");
    hand.Type("Field", "");
    EXPECT_TRUE(Hand::Sees("Hint"));
    // A field that is destroyed must not keep the text focus.
    root->Destroy();
    Step();
    EXPECT_FALSE(Input::HasTextFocus());
}

TEST_F(WidgetTest, MarkupToleratesBadTagsAndCanBeEscaped) {
    Show(R"({"name": "L", "components": {"Label": {}}})");
    const Ref<Label> label = The<Label>("L");
    // A colour tag has six hexadecimal digits in either case, and [-] ends it; a stray [-] is
    // dropped. Brackets that form no tag stay as text, escaped text comes back as it was, and a
    // broken UTF-8 sequence passes through unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"a[FF0000]b[-]c", "abc"},
        {"[-]a[00ff00]b", "ab"},
        {"[GG0000][FF00][", "[GG0000][FF00]["},
        {"[FF0000]" + Label::Escape("[-][[00FF00]x[") + "[-]", "[-][[00FF00]x["},
        {"\xE0\x80", "\xE0\x80"},
    };
    for (const auto& [text, plain] : cases) {
        label->SetText(text);
        EXPECT_EQ(label->PlainText(), plain);
    }

    label->SetText("[FF0000]a[-]b");
    label->SetAlpha(0.5F);
    root->Get<Panel>()->SetAlpha(0.5F);
    const Overlay overlay = Drawn();
    // Has to hold before the first element is read below.
    ASSERT_EQ(overlay.size(), 1U);
    // The alphas of label and panel multiply, 0.5 * 0.5 = 0.25. The first vertex belongs to the
    // red a and the last to the b after the tag has ended.
    EXPECT_EQ(overlay[0].vertices.front().color, kRed.WithAlpha(0.25F));
    EXPECT_EQ(overlay[0].vertices.back().color, kWhite.WithAlpha(0.25F));
}

TEST_F(WidgetTest, TextWrapsShrinksAndReportsWhatSpoilsIt) {
    Show(R"({"name": "L", "components": {"Label": {"text": "Größe 로봇 전투 wins again", "fontSize": 40}}})");
    const Ref<Label> label = The<Label>("L");
    const Vector2 oneLine = label->Size();
    // Seven tenths of the line's width forces a second line, and the height follows because only
    // the width was set.
    label->SetWidth(oneLine.x * 0.7F);
    EXPECT_FLOAT_EQ(label->Size().y, oneLine.y * 2);

    // Fitting one line now takes a size of about 40 * 0.7 = 28, which is not yet reported as a
    // flaw.
    label->SetHeight(oneLine.y);
    EXPECT_THAT(label->Flaws(), IsEmpty());
    // Leaves room for one line at 40 * 0.48 = 19.2, which gives the 19 in the message.
    label->SetSize({oneLine.x * 0.48F, 24});
    EXPECT_THAT(label->Flaws(), ElementsAre(HasSubstr("shrinks from 40 to 19")));
    // Too narrow even for shrunken text, so the report changes from shrinking to cutting off.
    label->SetSize({60, 24});
    EXPECT_THAT(label->Flaws(), ElementsAre(HasSubstr("cut off")));
    // A private use code point, which stands for a character that the fonts cannot draw.
    label->SetText("\U0010FFFD");
    EXPECT_THAT(Ui::TextFlaws(root), ElementsAre(HasSubstr("U+10FFFD")));
}

TEST_F(WidgetTest, ANumberKeepsToTheWordAfterIt) {
    // Measures the words in room without a limit, then lays out the whole text in exactly that
    // width and counts the letters of its first line, inner spaces included.
    const auto firstLine = [](const std::string& text, const std::string& room) {
        const float width = TextLayout({room, {}, 40, false, true, false}).Size().x;
        const TextLayout layout({text, {width, 0}, 40, false, true, false});
        return layout.lines.front().letters.size();
    };
    EXPECT_EQ(firstLine("takes two damage", "takes two"), 9U);
    // There is room for the 2, but it moves down to stay with "damage", which leaves the five
    // letters of "takes". The line above shows that an ordinary word is not moved.
    EXPECT_EQ(firstLine("takes 2 damage", "takes 2"), 5U);
    EXPECT_EQ(firstLine("at range 42 or more", "at range 42"), 8U);
    // Only the 12 moves down. The 2 at the start stays with the word after it on the same line.
    EXPECT_EQ(firstLine("2 to 12 characters", "2 to 12"), 4U);
}

TEST_F(WidgetTest, SpritesAreCheckedAndAnimationsEndOnTheirLastFrame) {
    EXPECT_THAT([&] { Show(R"({"components": {"Sprite": {"sprite": "Nowhere"}}})"); },
                ThrowsMessage<ContentError>(HasSubstr("Nowhere")));
    Show(
        R"({"name": "S", "components": {"Sprite": {}, "SpriteAnimation": {"frames": "Victory_", "playOnEnable": true}}})");
    // The first frame shows as soon as the object is enabled, before any step.
    EXPECT_EQ(The<Sprite>("S")->Name(), "Victory_00");
    Step(30);
    EXPECT_TRUE(The<SpriteAnimation>("S")->IsPlaying());
    Step(10);
    EXPECT_FALSE(The<SpriteAnimation>("S")->IsPlaying());
    // Having ended between 30 and 40 steps, the animation stays on its last frame and does not
    // return to the first.
    EXPECT_EQ(The<Sprite>("S")->Name(), "Victory_11");
}

TEST_F(WidgetTest, APanelInTheWorldFacesTheCameraAndShrinksWithDistance) {
    const Ref<Camera> camera = SceneObject::Create("Camera")->Add<Camera>();
    // At 90 degrees half the view's height equals the distance: 5.4 here, for 540 interface units.
    // With a scale of 0.01, one panel unit then covers exactly one interface unit.
    camera->fieldOfView = 90;
    // Built without Show, because there the outermost panel would be one laid out on the screen.
    root = Build(
        R"({"position": [0, 0, 5.4], "rotation": [0, 70, 0], "scale": 0.01, "components": {"Panel": {"space": "World"}},
                     "children": [{"name": "W", "position": [100, 0], "components": {"Sprite": {"sprite": "White", "size": 100}}}]})");
    // The panel is turned by 70 degrees, but the sprite keeps its full width of 100 since the
    // panel faces the camera.
    EXPECT_THAT(Edges("W"), ElementsAre(50, -50, 150, 50));
    // Twice the distance halves both the offset and the size.
    root->SetLocalPosition({0, 0, 10.8F});
    EXPECT_THAT(Edges("W"), ElementsAre(25, -25, 75, 25));
    // Behind the camera, nothing at all may be drawn.
    root->SetLocalPosition({0, 0, -5});
    EXPECT_THAT(Drawn(), IsEmpty());
}

}  // namespace
