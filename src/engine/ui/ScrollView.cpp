/*
 * Moves content past a view by one number, the offset, which drags, the wheel, coasting and the
 * bar all change. The range is measured from the layout on each call and not stored, so the offset
 * is held to the content as it is now. ScrollBar keeps no position of its own: it reads the view's
 * and writes through SetOffset. TextList joins paragraphs into one text for a label.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/content/Description.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

// Content that sticks out by less than this fits.
constexpr float kTolerance = 1;
constexpr float kWheelStep = 120;
// Per frame.
constexpr float kSpeedKept = 0.92F;
constexpr float kRestingSpeed = 0.5F;
// How quickly the speed follows the finger's.
constexpr float kSpeedResponse = 0.5F;
constexpr float kShortestThumbShare = 0.1F;

float Along(Axis axis, Vector2 vector) {
    return axis == Axis::Vertical ? vector.y : vector.x;
}

}  // namespace

REGISTER_TYPE(ScrollView, Control);

void ScrollView::Describe(Description<ScrollView>& type) {
    type.Field("axis", &ScrollView::axis).Field("content", &ScrollView::content);
}

Ref<SceneObject> ScrollView::MovingChild() const {
    return content || sceneObject->Children().empty() ? content : sceneObject->Children().front();
}

float ScrollView::Offset() const {
    return offset_ > 0 ? std::min(offset_, Range()) : 0;
}

void ScrollView::SetOffset(float offset) {
    offset_ = offset > 0 ? std::min(offset, Range()) : 0;
    speed_ = 0;
}

float ScrollView::Range() const {
    const std::optional<Rect> bounds = Layout::ContentBounds(*this);
    if (!bounds) return 0;
    const Rect view = Layout::PlacementOf(sceneObject).area;
    // With the view's bottom at -200 and the content's at -500, the range is 300.
    const float beyond = axis == Axis::Vertical ? view.min.y - bounds->min.y : bounds->max.x - view.max.x;
    return beyond > kTolerance ? beyond : 0;
}

float ScrollView::ViewLength() const {
    return Along(axis, Layout::PlacementOf(sceneObject).area.Size());
}

void ScrollView::OnPress(const Pointer& /*pointer*/) {
    held_ = true;
    speed_ = 0;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    // A finger that moves up or left gives a greater offset.
    const float distance = Along(axis, pointer.delta * Vector2(-1, 1));
    speed_ = Lerp(speed_, distance, kSpeedResponse);
    MoveBy(distance);
}

bool ScrollView::OnWheel(float notches) {
    SetOffset(Offset() - notches * kWheelStep);
    return Range() > 0;
}

void ScrollView::OnUpdate() {
    // Coasting waits for the release. A speed of 10 then moves 10, 9.2 and so on, until it is 0.5
    // or less.
    if (held_ || speed_ == 0) return;
    MoveBy(speed_);
    speed_ = std::abs(speed_) > kRestingSpeed ? speed_ * kSpeedKept : 0;
}

void ScrollView::MoveBy(float distance) {
    const float range = Range();
    // Without the inner min, an offset of 500 left over a range of 300 would swallow a drag of -50
    // and give 300, not 250.
    offset_ = std::clamp(std::min(offset_, range) + distance, 0.0F, range);
}

REGISTER_TYPE(ScrollBar, Control);

void ScrollBar::Describe(Description<ScrollBar>& type) {
    type.Field("view", &ScrollBar::view).Field("thumb", &ScrollBar::thumb);
}

float ScrollBar::ThumbShare() const {
    const float length = view->ViewLength();
    // Both callers first make sure that the range is above 0. A view of 300 with a range of 900
    // gives 0.25.
    return std::max(kShortestThumbShare, length / (length + view->Range()));
}

void ScrollBar::OnDrag(const Pointer& pointer) {
    if (!TakesTouches()) return;
    const Vector2 share = (pointer.position - pointer.rect.min) / pointer.rect.Size();
    const float fromStart = Along(view->axis, {share.x, 1 - share.y});
    // Puts the thumb's middle at the pointer: with a share of 0.2, 0.1 along the bar is the start
    // and 0.9 the end. SetOffset limits what lies beyond.
    view->SetOffset((fromStart - ThumbShare() / 2) / (1 - ThumbShare()) * view->Range());
}

Look ScrollBar::CurrentLook(bool /*hovered*/) {
    const float range = view ? view->Range() : 0;
    if (range == 0) return {.tint = kClear, .contentAlpha = 0};

    // A bar of 400 with a share of 0.25 leaves 300 to travel; half of the range puts 150 before
    // the thumb and 150 after it.
    const float travel = Along(view->axis, Layout::PlacementOf(sceneObject).area.Size()) * (1 - ThumbShare());
    const float before = travel * view->Offset() / range;
    Anchor& anchor = *thumb->sceneObject->GetOrAdd<Anchor>();
    const bool vertical = view->axis == Axis::Vertical;
    (vertical ? anchor.top : anchor.left) = before;
    (vertical ? anchor.bottom : anchor.right) = travel - before;
    return {};
}

REGISTER_TYPE(TextList, Component);

void TextList::Describe(Description<TextList>& type) {
    type.Field("label", &TextList::label);
}

void TextList::Add(const std::string& paragraph) {
    text_ += text_.empty() ? paragraph : "\n" + paragraph;
    label->SetText(text_);
}

void TextList::Clear() {
    text_.clear();
    label->SetText(text_);
}

}  // namespace engine
