// The interface's colours, the same as those the art is drawn in. Attack is red, movement blue and tactics yellow
// everywhere; green is what is on offer on the board, and health left.
#pragma once

#include "engine/core/Math.h"

namespace Palette {

constexpr engine::Color FromRgb(unsigned rgb) {
    constexpr float kLevels = 255;
    return {static_cast<float>((rgb >> 16) & 0xFF) / kLevels, static_cast<float>((rgb >> 8) & 0xFF) / kLevels,
            static_cast<float>(rgb & 0xFF) / kLevels, 1};
}

inline constexpr engine::Color kRed = FromRgb(0xF5484F);
inline constexpr engine::Color kBlue = FromRgb(0x3D8BFF);
inline constexpr engine::Color kYellow = FromRgb(0xFFD83D);
inline constexpr engine::Color kGreen = FromRgb(0x4ADE80);
// The one main action of a screen, and the text on it.
inline constexpr engine::Color kAmber = FromRgb(0xFFB531);
inline constexpr engine::Color kNavy = FromRgb(0x0E1526);

}  // namespace Palette
