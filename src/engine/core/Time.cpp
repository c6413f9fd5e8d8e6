#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine::Time {
namespace {

FrameNumber frame = 0;

float ToSeconds(FrameNumber frames) {
    return static_cast<float>(static_cast<double>(frames) / kFramesPerSecond);
}

}  // namespace

FrameNumber Frame() {
    return frame;
}

float Since(FrameNumber start) {
    return ToSeconds(frame - start);
}

float Seconds() {
    return ToSeconds(frame);
}

FrameNumber FramesFor(float seconds) {
    // 0.1F is a little more than a tenth, yet means six frames.
    constexpr double kRounding = 1e-3;
    const double frames = std::ceil(static_cast<double>(seconds) * kFramesPerSecond - kRounding);
    return frames > 1 ? static_cast<FrameNumber>(std::min(frames, 1e15)) : 1;
}

void detail::Advance() {
    ++frame;
}

}  // namespace engine::Time
