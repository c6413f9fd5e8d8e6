// Scrolling: the view, its bar, and a list of paragraphs to put in one.
#pragma once

#include <string>

#include "engine/ui/Control.h"

namespace engine {

class Label;
class Widget;

enum class Axis { Horizontal, Vertical };

// Shows its content through the widget of its object. It follows drags that begin anywhere in it and the wheel, and
// measures the content by itself. It stands still while the content fits, and while it is disabled.
class ScrollView : public Control {
public:
    static void Describe(Description<ScrollView>& type);

    Axis axis = Axis::Vertical;
    // The child that moves; the first unless given.
    Ref<SceneObject> content;

    // Interface units from the top or left, from 0 to Range().
    float Offset() const;
    void SetOffset(float offset);
    void ResetPosition() { SetOffset(0); }
    // How much longer the content is than the view.
    float Range() const;
    float ViewLength() const;
    Ref<SceneObject> MovingChild() const;

    bool TakesDrags() const override { return Range() > 0; }
    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnRelease() override { held_ = false; }
    bool OnWheel(float notches) override;

private:
    void OnUpdate() override;
    void MoveBy(float distance);

    float offset_ = 0;
    // Per frame.
    float speed_ = 0;
    bool held_ = false;
};

// Shows and sets where a view stands. It is not drawn while the content fits.
class ScrollBar : public Control {
public:
    static void Describe(Description<ScrollBar>& type);

    Ref<ScrollView> view;
    // A child.
    Ref<Widget> thumb;

    bool TakesTouches() const override { return view && view->Range() > 0; }
    bool TakesDrags() const override { return true; }
    void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
    Look CurrentLook(bool hovered) override;

private:
    float ThumbShare() const;
};

// Paragraphs, one under the other, in a label that grows.
class TextList : public Component {
public:
    static void Describe(Description<TextList>& type);

    Ref<Label> label;

    void Add(const std::string& paragraph);
    void Clear();

private:
    std::string text_;
};

}  // namespace engine
