#pragma once

#include <chrono>
#include <cstdint>

#include "wire/DateTime.h"

namespace server {

using Seconds = std::chrono::duration<double>;
using Instant = std::chrono::time_point<std::chrono::steady_clock, Seconds>;

// The server's only source of time, so that a test can move it by hand.
class Clock {
public:
    virtual ~Clock() = default;

    // For waiting; never jumps.
    virtual Instant Now() const = 0;
    // For what is stored: seconds since 1970.
    virtual std::int64_t CalendarSeconds() const = 0;

    // A number that rises by one at the server's local midnight.
    std::int64_t Today() const {
        constexpr int kSecondsPerDay = 24 * 60 * 60;
        return DateTime::Local(CalendarSeconds()).ToSeconds() / kSecondsPerDay;
    }
};

class SystemClock : public Clock {
public:
    Instant Now() const override { return std::chrono::steady_clock::now(); }
    std::int64_t CalendarSeconds() const override { return std::time(nullptr); }
};

}  // namespace server
