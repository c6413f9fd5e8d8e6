#pragma once

#include <string>

#include "foundation/Common.h"

// "mm:ss". It reads a second more than is left, so that a running countdown never shows 00:00.
inline std::string CountdownText(double secondsLeft) {
    const auto shown = static_cast<std::int64_t>(secondsLeft + 1);
    return fmt::format("{:02}:{:02}", shown / 60, shown % 60);
}
