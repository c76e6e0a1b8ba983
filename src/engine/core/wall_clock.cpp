/*
 * Answers the time of day through a replaceable source kept for the run, and works out the host's
 * zone offset separately.
 */
#include "engine/core/wall_clock.h"

#include <ctime>

#include "engine/core/run_static.h"

namespace engine::WallClock {
namespace {

RunStatic<Source> currentSource([] { return Source(SystemNow); });

}  // namespace

Moment Now() { return (*currentSource)(); }

std::chrono::seconds LocalOffset(Moment moment) {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
    std::tm local{};
    // localtime_r need not read the zone settings itself, so they are loaded first. A failed
    // conversion counts as no offset.
    tzset();
    return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

Moment SystemNow() { return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()); }

void SetSource(Source source) { *currentSource = std::move(source); }

}  // namespace engine::WallClock
