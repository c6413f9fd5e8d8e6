/*
 * Eases the model's rotation each frame toward the held angles or a clock-driven spin, and sets
 * its height straight from a sine.
 */
#include "arena/PickupSpin.h"

#include <cmath>

#include "engine/content/Description.h"

namespace {

constexpr float kDegreesPerSecond = 110;
constexpr float kBobHeight = 0.09F;
constexpr float kBobSpeed = 2.4F;
// The share of the way to the wanted rotation that one frame covers.
constexpr float kEasing = 0.2F;

}  // namespace

REGISTER_TYPE(PickupSpin, Component);

void PickupSpin::Describe(Description<PickupSpin>& type) {
    type.Field("display", &PickupSpin::display_);
}

void PickupSpin::OnUpdate() {
    const float seconds = Time::Seconds();
    const Quaternion wanted = held_ ? Euler(*held_) : Euler(0, seconds * kDegreesPerSecond, 0);
    display_->SetLocalRotation(Slerp(display_->LocalRotation(), wanted, kEasing));
    // Overwrites the whole local position, so the model swings 0.09 either side of its parent's
    // origin.
    display_->SetLocalPosition(kUp * (kBobHeight * std::sin(seconds * kBobSpeed)));
}
