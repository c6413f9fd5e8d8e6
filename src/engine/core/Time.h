// The one clock. A game frame and a fixed step are both exactly 1/60 s, however fast the machine draws, so every client
// of a match computes the same thing. There is no time scale: game time and real time are the same frames.
#pragma once

#include <cstdint>

namespace engine::Time {

using FrameNumber = std::int64_t;

constexpr int kFramesPerSecond = 60;
constexpr float kStep = 1.0F / kFramesPerSecond;

FrameNumber Frame();
// Seconds since an earlier Frame(). Unlike a difference of two Seconds(), this does not depend on how long the program
// has run.
float Since(FrameNumber start);
// For looks only (blinking, scrolling); rules use Since.
float Seconds();
// The frames that a wait of this length takes: at least one.
FrameNumber FramesFor(float seconds);

namespace detail {
void Advance();
}

}  // namespace engine::Time
