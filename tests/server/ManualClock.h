#pragma once

#include "server/core/Clock.h"

// A clock that moves only when it is told to.
class ManualClock : public server::Clock {
public:
    server::Instant Now() const override { return server::Instant(elapsed); }
    std::int64_t CalendarSeconds() const override { return kStart + static_cast<std::int64_t>(elapsed.count()); }

    server::Seconds elapsed{};

private:
    // Ten minutes past a full hour, so that no short wait crosses midnight.
    static constexpr std::int64_t kStart = 1'900'000'800 + 600;
};
