/*
 * Switches objects on or off at once or after a delay, sets tags and layers on whole object trees,
 * formats timers, rounds numbers and draws random values. The delayed switches all end in the
 * overload for a single object, which waits through WaitSeconds. Both random helpers draw from
 * Random::Game().
 */
#include "kit/util/useful_extensions.h"

namespace VARNOKGameKit::UsefulExtensions {

using namespace std::chrono;

Wait WaitSeconds(float seconds) {
    // Drops fractions of a millisecond: 1.2345 s becomes 1234.5, then 1234, and the wait is 1.234
    // s.
    constexpr float kMillisecondsPerSecond = 1000.0f;
    return RealSeconds(std::trunc(seconds * kMillisecondsPerSecond) / kMillisecondsPerSecond);
}

void SetActive(std::span<const Handle<Object>> objects, bool isActive) {
    for (const auto& object : objects) {
        if (object) object->SetActive(isActive);
    }
}

void SetActive(std::span<const Handle<Object>> objects, bool isActive, float delay) {
    for (const auto& object : objects) SetActive(object, isActive, delay);
}

void SetActive(Handle<Object> object, bool isActive, float delay) {
    if (!object) return;
    StartUnowned(CallAfter(WaitSeconds(delay), [object, isActive] {
        // Checked a second time because the object may have gone during the wait.
        if (object) object->SetActive(isActive);
    }));
}

void DisableAfterSeconds(Handle<Object> object, float seconds) { SetActive(object, false, seconds); }

void SetTagsRecursive(Object& object, const std::string& tag) {
    for (const auto& child : object.ChildHandles()) SetTagsRecursive(*child, tag);
    object.tag = tag;
}

void SetLayersRecursive(Object& object, int layer) {
    for (const auto& child : object.ChildHandles()) SetLayersRecursive(*child, layer);
    object.layer = layer;
}

std::string ToTimerString(milliseconds span, bool ignoreSeconds, bool ignoreMinutes) {
    // Exactly 24 hours is not above a day, so it goes on to the next branch and reads "24h 00m".
    if (span > days(1)) return fmt::format("{}d {:02}h", span / days(1), span % days(1) / 1h);
    if (span >= 1h || ignoreSeconds) {
        return ignoreMinutes ? fmt::format("{}h", span / 1h) : fmt::format("{}h {:02}m", span / 1h, span % 1h / 1min);
    }
    if (span >= 1min) return fmt::format("{}m {:02}s", span / 1min, span % 1min / 1s);
    return fmt::format("{}s", span / 1s);
}

int Round(int value) {
    constexpr int kLargestUnit = 10000;
    // Grows to the place of the leading digit: 3478 gives 1000 and so 3000, while 123456 stops at
    // 10000 and gives 120000. Zero and negative values keep a unit of 1 and come back unchanged.
    int unit = 1;
    while (unit < kLargestUnit && value >= unit * 10) unit *= 10;
    return Round(value, unit);
}

int Round(int value, int factor) {
    ENSURE(factor > 0, "the factor must be positive");
    return value < factor ? value : value - value % factor;
}

bool Choose(float chance) { return Random::Game().Range(0.0f, 100.0f) < chance; }

float Range(float range, float baseRange) { return Random::Game().Range(baseRange, range); }

}  // namespace VARNOKGameKit::UsefulExtensions
