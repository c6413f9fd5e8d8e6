/*
 * Turns widget paths into input events and runs frames until they have been handled. A tap, slide
 * or text entry goes through Reach, which waits until ObstacleTo finds nothing in the way and
 * scrolls the target into view if a ScrollView hides it. Waiting happens in Await, which
 * alternates looks at the scene with calls of step_. Each pushed touch, key or wheel turn is
 * followed by a step, so positions must be read again after anything that runs frames.
 */
#include "support/Hand.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Ui.h"

using namespace engine;

namespace {

constexpr int kFinger = 0;
// Looking costs far more than a frame does.
constexpr int kFramesBetweenLooks = 3;

// Walks up from the object while eating the path from its end. The object's own name must match
// the last part, but objects above it may be skipped. For "Exit_Popup/Yes_Btn" on a Yes_Btn inside
// a Panel inside Exit_Popup, the first name matches, Panel is passed over, and Exit_Popup matches
// with no slash left, which gives true.
bool Matches(Ref<SceneObject> object, std::string_view path) {
    for (bool own = true; object; object = object->Parent(), own = false) {
        const std::size_t slash = path.rfind('/');
        // Without a slash, npos + 1 wraps to 0, so the whole remaining path is compared.
        if (object->name == path.substr(slash + 1)) {
            if (slash == std::string_view::npos) return true;
            path = path.substr(0, slash);
        } else if (own) {
            return false;
        }
    }
    return false;
}

void CollectShown(const std::vector<Ref<SceneObject>>& objects, std::string_view path,
                  std::vector<Hand::Target>& found) {
    for (const Ref<SceneObject>& object : objects) {
        // An inactive object takes its whole subtree out of the search.
        if (!object->IsActive()) continue;
        if (Matches(object, path) && Ui::IsShown(object)) found.push_back(object);
        CollectShown(object->Children(), path, found);
    }
}

Vector2 CenterOf(Hand::Target target) {
    return Ui::ScreenRect(target).Center();
}

// The view that has the target's centre out of sight, if there is one.
Ref<ScrollView> ViewHiding(Hand::Target target) {
    // Starts at the parent, so that a scroll view which is itself the target does not count as the
    // view around it.
    const Ref<ScrollView> view = target->Parent() ? target->Parent()->GetInParents<ScrollView>() : nullptr;
    return view && !Ui::ScreenRect(view->sceneObject).Contains(CenterOf(target)) ? view : nullptr;
}

bool IsAtOrBelow(Ref<SceneObject> object, Ref<SceneObject> above) {
    while (object && object != above) object = object->Parent();
    return static_cast<bool>(object);
}

// Why a touch at the target's centre would not work its control; empty if it would.
std::string ObstacleTo(Hand::Target target) {
    if (!Ui::IsShown(target)) return "it is not shown";
    const Ref<Control> control = target->GetInParents<Control>();
    if (!control) return target->Path() + " is no control";
    if (!control->IsEnabled()) return control->sceneObject->Path() + " is disabled";

    const Ref<ScrollView> view = ViewHiding(target);
    if (view && !view->IsEnabled()) return "it is out of sight in a view that does not scroll";
    // A target that is scrolled out of sight is judged by its view: ScrollTo begins its drags at
    // the view's centre, so that is the point which must be free. An empty result therefore means
    // that the target can be touched now, or that scrolling towards it can begin.
    const Ref<SceneObject> touched = view ? view->sceneObject : control->sceneObject;
    const Ref<Control> top = Ui::ControlAt(CenterOf(view ? touched : target));
    if (!top) return target->Path() + " is off the screen, clipped or without size";
    if (!view && top->sceneObject == touched && !top->IsEnabled()) return touched->Path() + " is disabled";
    // What takes drags is worked through its own parts too.
    const bool reached =
        top->sceneObject == touched || ((view || control->TakesDrags()) && IsAtOrBelow(top->sceneObject, touched));
    return reached ? "" : fmt::format("{} is covered by {}", target->Path(), top->sceneObject->Path());
}

template <class T>
std::vector<Hand::Target> TappableOf() {
    std::vector<Hand::Target> found;
    for (const Ref<Widget>& widget : Ui::ShownWidgets()) {
        const Hand::Target object = widget->sceneObject;
        // ObstacleTo also passes targets that still need scrolling, so those are ruled out
        // separately.
        if (object->Get<T>() && !ViewHiding(object) && ObstacleTo(object).empty()) found.push_back(object);
    }
    return found;
}

template <class T>
Ref<T> Require(Ref<T> component, std::string_view path, std::string_view kind) {
    if (!component) throw HandError(fmt::format("{} is no {}", path, kind));
    return component;
}

}  // namespace

std::vector<Hand::Target> Hand::FindAll(std::string_view path) {
    std::vector<Target> found;
    CollectShown(Scenes::Roots(), path, found);
    return found;
}

bool Hand::CanTap(std::string_view path) {
    const std::vector<Target> found = FindAll(path);
    // True also for a widget that Tap would first have to scroll into view.
    return std::any_of(found.begin(), found.end(), [](Target target) { return ObstacleTo(target).empty(); });
}

std::vector<std::string> Hand::Texts() {
    std::vector<std::string> texts;
    for (const Ref<Widget>& widget : Ui::ShownWidgets()) {
        const Ref<Label> label = widget.As<Label>();
        if (label && !label->Text().empty()) texts.push_back(label->PlainText());
    }
    return texts;
}

std::vector<Hand::Target> Hand::TappableButtons() {
    return TappableOf<Button>();
}

std::vector<Hand::Target> Hand::TappableFields() {
    return TappableOf<TextInput>();
}

Hand::Target Hand::WaitFor(std::string_view path) {
    Await(fmt::format("see {}", path), [path] { return Sees(path) ? "" : "it is not shown"; });
    // Await returns straight after the look that saw the widget, with no frame in between, so the
    // list is not empty. Of several matches, the last in tree order is taken.
    return FindAll(path).back();
}

void Hand::WaitUntilGone(std::string_view path) {
    Await(fmt::format("get rid of {}", path), [path] { return Sees(path) ? "it is still shown" : ""; });
}

std::string Hand::Read(std::string_view path) {
    return Require(WaitFor(path)->GetInChildren<Label>(), path, "label")->PlainText();
}

void Hand::Tap(std::string_view path) {
    // The centre is taken after Reach, whose frames and scrolling can move the widget.
    TapAt(CenterOf(Reach(path)));
}

void Hand::Tap(Target target) {
    if (!target) throw HandError("cannot tap an object that is gone");
    TapAt(CenterOf(Reach(target->Path(), [target] { return std::vector{target}; })));
}

void Hand::Slide(std::string_view sliderPath, float value) {
    const Ref<Slider> slider = Require(Reach(sliderPath)->Get<Slider>(), sliderPath, "slider");
    const Rect rect = Ui::ScreenRect(slider->sceneObject);
    // From the far half, so that it is a drag even when it begins on the thumb.
    Drag(rect.At({value < 0.5F ? 0.75F : 0.25F, 0.5F}), rect.At({value, 0.5F}));
}

void Hand::Type(std::string_view inputPath, std::string_view text) {
    const Target target = Reach(inputPath);
    const Ref<TextInput> input = Require(target->GetInParents<TextInput>(), inputPath, "text field");
    TapAt(CenterOf(target));
    Press(Key::End);
    // The caret was put at the end, so Backspace eats the text from behind. The size at the start
    // is only a cap, which ends the loop even if the field never becomes empty.
    for (std::size_t left = input->Text().size(); left > 0 && !input->Text().empty(); --left) Press(Key::Backspace);
    Input::PushText(text);
    step_();
}

void Hand::Press(Key key) {
    // Down and up fall in separate frames.
    for (const bool down : {true, false}) {
        Input::PushKey(key, down);
        step_();
    }
}

void Hand::TapAt(Vector2 point) {
    Touch(TouchPhase::Began, point);
    Touch(TouchPhase::Ended, point);
}

void Hand::Drag(Vector2 from, Vector2 to, int frames) {
    constexpr int kRestingFrames = 10;
    Touch(TouchPhase::Began, from);
    // With 8 frames the finger moves by eighths up to the end point, then the clamp holds it there
    // for 10 more, which makes 18 moves between Began and Ended.
    for (int frame = 1; frame <= frames + kRestingFrames; ++frame) {
        Touch(TouchPhase::Moved, glm::mix(from, to, Clamp01(static_cast<float>(frame) / static_cast<float>(frames))));
    }
    Touch(TouchPhase::Ended, to);
}

void Hand::TurnWheel(Vector2 point, float notches) {
    // The wheel event carries no position, so the pointer has to be there first.
    Input::PushMouseMove(point);
    Input::PushWheel(notches);
    step_();
}

Hand::Target Hand::Reach(std::string_view path) {
    return Reach(path, [path] { return FindAll(path); });
}

Hand::Target Hand::Reach(std::string_view what, const std::function<std::vector<Target>()>& candidates) {
    // Keeps the candidate of the latest look: the first one free of obstacles or, failing that,
    // the last one tried, whose obstacle goes into the error.
    Target reached;
    Await(fmt::format("touch {}", what), [&] {
        std::string obstacle = "it is not shown";
        for (const Target& candidate : candidates()) {
            reached = candidate;
            obstacle = ObstacleTo(candidate);
            if (obstacle.empty()) break;
        }
        return obstacle;
    });
    // The wait above may have judged only the view, so the target's own centre is checked once it
    // has been scrolled in.
    if (ViewHiding(reached)) {
        ScrollTo(reached);
        Await(fmt::format("touch {}", what), [reached] { return ObstacleTo(reached); });
    }
    return reached;
}

void Hand::ScrollTo(Target target) {
    constexpr float kStrokeShare = 0.4F;
    while (const Ref<ScrollView> view = target ? ViewHiding(target) : nullptr) {
        const Rect rect = Ui::ScreenRect(view->sceneObject);
        const Vector2 axis = view->axis == Axis::Vertical ? Vector2(0, 1) : Vector2(1, 0);
        // A stroke from the centre of at most 0.4 of the size ends inside the view. If the content
        // follows the finger exactly, a view 500 high brings a target 600 from its centre to 400
        // and then to 200, which is in sight.
        const Vector2 longest = rect.Size() * kStrokeShare;
        const float before = view->Offset();
        Drag(rect.Center(), rect.Center() + axis * glm::clamp(rect.Center() - CenterOf(target), -longest, longest));
        // An offset that did not change means that further strokes would not help, and the loop
        // would never end.
        if (target && view->Offset() == before) throw HandError(target->Path() + " cannot be scrolled into view");
    }
}

void Hand::Await(std::string_view what, const std::function<std::string()>& obstacle) {
    // Looks before running any frame, then after every third. With a limit of 100 frames the looks
    // fall at 0, 3 and so on to 99 and 102, and the one at 102 throws if something is still in the
    // way.
    for (Time::FrameNumber waited = 0;; waited += kFramesBetweenLooks) {
        const std::string reason = obstacle();
        if (reason.empty()) return;
        if (waited >= Time::FramesFor(patience)) {
            throw HandError(fmt::format("cannot {} within {} s: {}. The screen says: {}", what, patience, reason,
                                        fmt::join(Texts(), " | ")));
        }
        for (int frame = 0; frame < kFramesBetweenLooks; ++frame) step_();
    }
}

void Hand::Touch(TouchPhase phase, Vector2 point) {
    // The mouse goes to the same point, so that pointer and finger agree in the frame that
    // follows.
    Input::PushMouseMove(point);
    Input::PushTouch(kFinger, phase, point);
    step_();
}
