#pragma once

#include <compare>
#include <cstdint>
#include <ctime>
#include <string>

// A reading of a wall clock, with no time zone. Year 1 stands for "not set".
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static DateTime Now();
    // What the device's clock shows at that instant.
    static DateTime Local(std::time_t instant);
    static DateTime FromSeconds(std::int64_t seconds);

    bool IsSet() const { return year != 1; }
    // Whether the calendar has it, in the years 1 to 9999.
    bool IsValid() const;
    // Since this clock showed the start of 1970.
    std::int64_t ToSeconds() const;
    DateTime PlusSeconds(std::int64_t seconds) const { return FromSeconds(ToSeconds() + seconds); }
    std::int64_t SecondsSince(const DateTime& earlier) const { return ToSeconds() - earlier.ToSeconds(); }
    std::string ToString() const;

    auto operator<=>(const DateTime&) const = default;
};
