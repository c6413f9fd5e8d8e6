#pragma once

#include "engine/ui/Control.h"

namespace engine {

// An on-screen stick whose reach is its widget.
class Joystick : public Control {
public:
    static void Describe(Description<Joystick>& type);

    // A child that follows the finger.
    Ref<SceneObject> knob;

    // From -1 to 1, right and up; together never longer than 1.
    float Horizontal() const { return direction_.x; }
    float Vertical() const { return direction_.y; }

    bool TakesDrags() const override { return true; }
    void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
    void OnRelease() override;

private:
    Vector2 direction_;
};

}  // namespace engine
