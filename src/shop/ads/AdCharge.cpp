/*
 * Runs one countdown: SetTimer starts or replaces it, OnUpdate lowers it a frame step at a time
 * and stops it at zero, and ToString formats what is left.
 */
#include "shop/ads/AdCharge.h"

#include "engine/content/Description.h"
#include "foundation/util/SingleInstance.h"
#include "shop/CountdownText.h"

REGISTER_TYPE(AdCharge, Component);

void AdCharge::OnWake() {
    ClaimInstance(instance, this);
}

void AdCharge::SetTimer(double seconds) {
    remainSecond = seconds;
    isTimerPlaying = true;
}

void AdCharge::OnUpdate() {
    if (!isTimerPlaying) return;
    remainSecond = std::max(0.0, remainSecond - Time::kStep);
    isTimerPlaying = remainSecond > 0;
}

std::string AdCharge::ToString() const {
    return CountdownText(remainSecond);
}
