/*
 * Converts between calendar fields and a count of seconds by way of std::tm. gmtime_r and timegm
 * treat the fields as UTC, so arithmetic on them meets no daylight-saving jumps. Only Local, and
 * Now through it, applies the device's time zone.
 */
#include "wire/DateTime.h"

#include <fmt/core.h>

namespace {

constexpr int kCalendarBaseYear = 1900;
constexpr int kLastYear = 9999;

DateTime FromCalendar(const std::tm& time) {
    // std::tm counts years from 1900 and months from 0: tm_year 124 with tm_mon 0 becomes year
    // 2024, month 1.
    return {time.tm_year + kCalendarBaseYear, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

}  // namespace

DateTime DateTime::Now() {
    return Local(std::time(nullptr));
}

DateTime DateTime::Local(std::time_t instant) {
    std::tm time{};
    // A failed conversion gives the default DateTime, which reads as not set.
    return localtime_r(&instant, &time) ? FromCalendar(time) : DateTime{};
}

DateTime DateTime::FromSeconds(std::int64_t seconds) {
    const std::time_t instant = seconds;
    std::tm time{};
    return gmtime_r(&instant, &time) ? FromCalendar(time) : DateTime{};
}

bool DateTime::IsValid() const {
    // The conversion carries a 31st of June over into July, so only a real date comes back unchanged.
    return year >= 1 && year <= kLastYear && month >= 1 && month <= 12 && FromSeconds(ToSeconds()) == *this;
}

std::int64_t DateTime::ToSeconds() const {
    std::tm time{.tm_sec = second,
                 .tm_min = minute,
                 .tm_hour = hour,
                 .tm_mday = day,
                 .tm_mon = month - 1,
                 .tm_year = year - kCalendarBaseYear};
    return timegm(&time);
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}
