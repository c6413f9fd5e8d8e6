// Horizontal bars with a value from 0 to 1.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace engine {

class Sprite;

class ProgressBar : public Control {
public:
    static void Describe(Description<ProgressBar>& type);

    Event<float> onChange;
    // Filled as far as the value.
    Ref<Sprite> fill;
    // A child that rides at the value.
    Ref<SceneObject> thumb;

    float Value() const { return value_; }
    // Clamps, and raises onChange if this changes it.
    void SetValue(float value);

    bool TakesTouches() const override { return false; }

private:
    void OnWake() override { ShowValue(); }
    void ShowValue();

    float value_ = 0;
};

// A bar that the player sets.
class Slider : public ProgressBar {
public:
    bool TakesTouches() const override { return true; }
    bool TakesDrags() const override { return true; }
    void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
    Look CurrentLook(bool hovered) override;
};

}  // namespace engine
