/*
 * Scans the text into calendar and clock fields, then range-checks them before summing them into a
 * moment.
 */
#include "playtest/timestamp.h"

#include <cstdio>

namespace playtest {

std::optional<engine::Moment> ParseTimestamp(const std::string& text) {
    using namespace std::chrono;
    unsigned y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0;
    // Stays -1, which no size equals, unless the scan gets past the Z; trailing text leaves it
    // short of the size.
    int length = -1;
    std::sscanf(text.c_str(), "%4u-%2u-%2uT%2u:%2u:%2uZ%n", &y, &m, &d, &hour, &minute, &second, &length);
    const year_month_day date{year(static_cast<int>(y)), month(m), day(d)};
    // 2030-02-30 scans in full but fails date.ok().
    if (length != std::ssize(text) || !date.ok() || hour >= 24 || minute >= 60 || second >= 60) return std::nullopt;
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

}  // namespace playtest
