/*
 * Turns touches and the wheel into calls on controls, and draws the widgets that Layout lists. A
 * finger that comes down on a control gets a grip, which carries the press through drags to the
 * release and possibly a click. DeliverInput drives this each frame, first clearing the grips that
 * ended, then handing on the new touches. Layout's lists are in drawing order: BuildOverlay goes
 * through them forwards and ControlAt backwards, so a touch finds what was drawn last.
 */
#include "engine/ui/Ui.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

namespace engine::Ui {
namespace {

// In interface units: a touch that moves further is no longer a tap.
constexpr float kDragThreshold = 24;

// A finger that came down on a control.
struct Grip {
    int finger;
    // In window pixels. The drag threshold is measured from here, not from the last frame, so slow
    // movements add up.
    Vector2 start;
    Ref<Control> control;
    // Whether the control has been told of the press, and so must be told of its end.
    bool pressed = false;
    // Marks the grip for removal at the next DeliverInput. Until then it stays in the list, which
    // is why TookTouch still holds in the frame of the lift.
    bool lifted = false;
};

std::vector<Grip> grips;
float clickVolume = 1;

// The position is converted as a point but the delta as a direction, so that where the control
// stands does not leak into the movement.
Pointer PointerFor(const Control& control, const Touch& touch) {
    const Placement placement = Layout::PlacementOf(control.sceneObject);
    const Affine toLocal = placement.toScreen.Inverse();
    return {toLocal.Point(touch.position), toLocal.Direction(touch.delta), placement.area};
}

// The nearest running control, from this object upward, that the test accepts.
template <class Test>
Ref<Control> FirstUpward(Ref<SceneObject> object, Test accepts) {
    for (; object; object = object->Parent()) {
        for (const Ref<Component>& component : object->Components()) {
            const Ref<Control> control = component.As<Control>();
            if (control && control->IsRunning() && accepts(*control)) return control;
        }
    }
    return nullptr;
}

// Only one grip at a time can press a control. A second finger on it still gets a grip, but with
// `pressed` false it brings no OnPress, OnRelease or OnClick.
void Press(Grip& grip, Ref<Control> control, const Touch& touch) {
    // The grip itself is in this list already, but cannot count as the holder: it is either new or
    // has just been released.
    const bool isHeld = std::any_of(grips.begin(), grips.end(),
                                    [control](const Grip& other) { return other.pressed && other.control == control; });
    grip.control = control;
    grip.pressed = control->IsRunning() && !isHeld;
    if (grip.pressed) control->OnPress(PointerFor(*control, touch));
}

// The flag is cleared before the call, so one press gives at most one OnRelease however often this
// runs.
void Release(Grip& grip) {
    if (std::exchange(grip.pressed, false) && grip.control) grip.control->OnRelease();
}

// A pressed control that takes drags gets every movement at once. Any other keeps its press until
// the finger strays too far, when the press passes to the nearest control upward that takes drags,
// such as a list around a button. The limit of 24 units is 24 pixels in a 1920 x 1080 window and
// 16 in one of 1280 x 720.
void Move(Grip& grip, const Touch& touch) {
    if (!grip.control) return;
    if (!grip.control->IsRunning()) Release(grip);
    if (grip.pressed && grip.control->TakesDrags()) {
        grip.control->OnDrag(PointerFor(*grip.control, touch));
    } else if (glm::distance(touch.position, grip.start) > kDragThreshold * PixelsPerUnit()) {
        const Ref<Control> dragged =
            FirstUpward(grip.control->sceneObject, [](const Control& control) { return control.TakesDrags(); });
        // With nothing to drag, the press stays, and the finger can still click if it comes back
        // before lifting.
        if (!dragged) return;
        Release(grip);
        Press(grip, dragged, touch);
        // This first drag covers the whole way from the start, so the control catches up with the
        // finger instead of trailing by the threshold.
        if (grip.pressed)
            dragged->OnDrag(PointerFor(*dragged, {.position = touch.position, .delta = touch.position - grip.start}));
    }
}

void Lift(Grip& grip, const Touch& touch) {
    grip.lifted = true;
    // Must be settled before Release, which clears `pressed`. A click needs the finger to come up
    // over the control that holds the press.
    const bool clicked = grip.pressed && grip.control && ControlAt(touch.position) == grip.control;
    Release(grip);
    if (clicked) grip.control->OnClick();
}

// A finger that comes down beside every control gets no grip, so it stays ignored even if it
// slides onto one later.
void Deliver(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        if (const Ref<Control> control = ControlAt(touch.position)) {
            Press(grips.emplace_back(Grip{touch.finger, touch.position}), control, touch);
        }
        return;
    }
    for (Grip& grip : grips) {
        if (grip.finger != touch.finger) continue;
        Move(grip, touch);
        if (touch.phase == TouchPhase::Ended) Lift(grip, touch);
    }
}

// The test does the delivering: each running control from the mouse upward is offered the wheel
// until one returns true.
void DeliverWheel() {
    if (const Ref<Control> control = ControlAt(Input::MousePosition())) {
        FirstUpward(control->sceneObject, [](Control& each) { return each.OnWheel(Input::Wheel()); });
    }
}

bool IsTouching(int finger) {
    return std::any_of(Input::Touches().begin(), Input::Touches().end(),
                       [finger](const Touch& touch) { return touch.finger == finger; });
}

// A sprite named by the look replaces the picture of Sprite widgets only; other widgets of the
// same object draw as usual.
void Draw(const Shown& shown, Overlay& overlay) {
    Canvas canvas(overlay, shown.placement, shown.look.tint);
    for (const Widget* widget : shown.widgets) {
        const auto* restyled = shown.look.sprite.empty() ? nullptr : dynamic_cast<const Sprite*>(widget);
        if (restyled) {
            restyled->DrawAs(shown.look.sprite, canvas, shown.placement.rect);
        } else {
            widget->Draw(canvas, shown.placement.rect);
        }
    }
}

}  // namespace

// The smaller ratio wins, so that the design area fits both ways: 2560 x 1080 gives min(1.33, 1) =
// 1, and a view 2560 units wide. The floor of one pixel keeps the scale above zero, since others
// divide by it.
float PixelsPerUnit() {
    const Vector2 scale = glm::max(Application::ScreenSize(), 1.0F) / kDesignSize;
    return std::min(scale.x, scale.y);
}

Vector2 ViewSize() {
    return Application::ScreenSize() / PixelsPerUnit();
}

Vector2 ToUnits(Vector2 pixels) {
    return (pixels - Application::ScreenSize() * 0.5F) / PixelsPerUnit();
}

Vector2 ToPixels(Vector2 units) {
    return units * PixelsPerUnit() + Application::ScreenSize() * 0.5F;
}

void BuildOverlay(Overlay& overlay) {
    // Cleared before the guarded part, so that nothing of the last frame remains if drawing breaks
    // off.
    overlay.clear();
    Guarded("drawing the interface", [&overlay] {
        Fonts::Trim();
        for (const Shown& shown : Layout::AllShownStyled(ControlAt(Input::MousePosition()))) Draw(shown, overlay);
    });
}

Ref<Control> ControlAt(Vector2 point) {
    const std::vector<Shown> all = Layout::AllShown();
    // The first test, in window pixels, drops points that are clipped away. The second, in the
    // control's own coordinates, is exact: the upright rectangle around a rotated control also
    // takes in corners outside it.
    const auto hit = std::find_if(all.rbegin(), all.rend(), [point](const Shown& shown) {
        const Placement& placement = shown.placement;
        return shown.touchable && placement.clip.Within(placement.toScreen.Around(placement.area)).Contains(point) &&
               placement.area.Contains(placement.toScreen.Inverse().Point(point));
    });
    return hit == all.rend() ? nullptr : hit->touchable;
}

bool TookTouch(int finger) {
    return std::any_of(grips.begin(), grips.end(), [finger](const Grip& grip) { return grip.finger == finger; });
}

bool TookAnyTouch() {
    return !grips.empty();
}

Rect ScreenRect(Ref<SceneObject> object) {
    const Placement placement = Layout::PlacementOf(object);
    return placement.toScreen.Around(placement.rect);
}

bool IsShown(Ref<SceneObject> object) {
    if (!object || !object->IsActive() || object->IsDoomed() || !Layout::IsBelowPanel(*object)) return false;
    const Ref<Widget> widget = object->Get<Widget>();
    // An object without a widget counts as opaque itself, leaving only the alpha of its placement.
    return Layout::PlacementOf(object).alpha * (widget ? widget->Alpha() : 1) >= Layout::kInvisibleAlpha;
}

Rect ShownArea(Ref<SceneObject> object) {
    Rect area{};
    const auto include = [&area](const Rect& rect) {
        // The first rectangle replaces the empty area instead of joining it, or the result would
        // stretch to the window's corner at (0, 0).
        if (!rect.IsEmpty()) area = area.IsEmpty() ? rect : area.Joined(rect);
    };
    // Below a panel, so is everything under it, and what is shown follows from one walk down.
    if (object->IsActive() && Layout::IsBelowPanel(*object)) {
        Layout::ForEachPlacement(object, [&include](SceneObject& each, const Placement& placement) {
            const Ref<Widget> widget = each.Get<Widget>();
            if (!widget || each.IsDoomed() || placement.alpha * widget->Alpha() < Layout::kInvisibleAlpha) return;
            include(placement.toScreen.Around(placement.rect));
        });
        return area;
    }
    // The object itself is inactive or has no panel above it, but a panel may lie further down, so
    // every widget is judged separately.
    for (const Ref<Widget>& part : object->GetAllInChildren<Widget>()) {
        if (IsShown(part->sceneObject)) include(ScreenRect(part->sceneObject));
    }
    return area;
}

std::vector<Ref<Widget>> ShownWidgets() {
    std::vector<Ref<Widget>> widgets;
    for (const Shown& shown : Layout::AllShown())
        widgets.insert(widgets.end(), shown.widgets.begin(), shown.widgets.end());
    return widgets;
}

std::vector<std::string> TextFlaws(Ref<SceneObject> root) {
    std::vector<std::string> flaws;
    for (const Ref<Label>& label : root->GetAllInChildren<Label>(Inactive::Include)) {
        for (const std::string& flaw : label->Flaws()) flaws.push_back(label->sceneObject->Path() + ": " + flaw);
    }
    return flaws;
}

// The object must have a panel or a widget; the widget is used without a test.
float Alpha(Ref<SceneObject> object) {
    const Ref<Panel> panel = object->Get<Panel>();
    return panel ? panel->Alpha() : object->Get<Widget>()->Alpha();
}

void SetAlpha(Ref<SceneObject> object, float alpha) {
    if (const Ref<Panel> panel = object->Get<Panel>()) {
        panel->SetAlpha(alpha);
    } else {
        object->Get<Widget>()->SetAlpha(alpha);
    }
}

void SetClickVolume(float volume) {
    clickVolume = Clamp01(volume);
}

float ClickVolume() {
    return clickVolume;
}

// Old grips go before new touches arrive, so a finger number used again does not meet its former
// grip. A finger that vanished without an Ended touch is released here, without a click.
void detail::DeliverInput() {
    for (Grip& grip : grips) {
        grip.lifted = grip.lifted || !IsTouching(grip.finger);
        if (grip.lifted) Guarded("touch", [&grip] { Release(grip); });
    }
    std::erase_if(grips, [](const Grip& grip) { return grip.lifted; });
    for (const Touch& touch : Input::Touches()) Guarded("touch", [&touch] { Deliver(touch); });
    if (Input::Wheel() != 0) Guarded("wheel", DeliverWheel);
}

// Grips are dropped without OnRelease.
void detail::Reset() {
    grips.clear();
    clickVolume = 1;
    Fonts::ForgetGlyphs();
}

}  // namespace engine::Ui
