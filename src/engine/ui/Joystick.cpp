/*
 * Turns the pointer's distance from the widget's centre into a direction of length 1 at most;
 * releasing returns it and the knob to zero.
 */
#include "engine/ui/Joystick.h"

#include "engine/content/Description.h"

namespace engine {

REGISTER_TYPE(Joystick, Control);

void Joystick::Describe(Description<Joystick>& type) {
    type.Field("knob", &Joystick::knob);
}

void Joystick::OnDrag(const Pointer& pointer) {
    // At least 1, so an empty widget divides by no zero.
    const Vector2 reach = glm::max(pointer.rect.Size() * 0.5F, 1.0F);
    direction_ = (pointer.position - pointer.rect.Center()) / reach;
    if (glm::length(direction_) > 1) direction_ = glm::normalize(direction_);
    if (knob) knob->SetLocalPosition({direction_ * reach, 0});
}

void Joystick::OnRelease() {
    direction_ = {};
    if (knob) knob->SetLocalPosition(kZero);
}

}  // namespace engine
