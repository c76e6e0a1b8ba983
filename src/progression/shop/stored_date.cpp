/*
 * Converts moments to tick counts kept as text, and back. Reading drops the two top bits, and
 * missing or unparsable text becomes zero, which yields nothing.
 */
#include "progression/shop/stored_date.h"

#include "engine/core/parse_number.h"
#include "engine/storage/preferences.h"

namespace StoredDate {
namespace {

using namespace engine;
using namespace std::chrono;

using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;

constexpr Moment kFirstDate = sys_days(1y / January / 1);
constexpr Moment kEndOfDates = sys_days(10000y / January / 1);
// The two bits above these may say which clock the date was read from.
constexpr int64_t kTickBits = (int64_t{1} << 62) - 1;

}  // namespace

std::optional<Moment> Read(const std::string& key) {
    const Ticks ticks(ParseNumber<int64_t>(Preferences::GetString(key)).value_or(0) & kTickBits);
    // Ticks are floored to milliseconds: 15,000 of them, or 1.5 ms, become 1 ms.
    const Moment moment = kFirstDate + floor<milliseconds>(ticks);
    if (ticks == Ticks::zero() || moment >= kEndOfDates) return std::nullopt;
    return moment;
}

void Write(const std::string& key, Moment moment) {
    // Moments outside the range are clamped to its ends, and both ends read back as nothing.
    const Ticks ticks = std::clamp(moment, kFirstDate, kEndOfDates) - kFirstDate;
    Preferences::SetString(key, std::to_string(ticks.count()));
}

}  // namespace StoredDate
