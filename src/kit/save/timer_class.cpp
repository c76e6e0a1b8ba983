/*
 * Keeps one moment per id in the preferences as decimal text, counted in 100 ns ticks from the
 * start of 1601. SetTimer converts and stores at once, while Timer loads on demand if TimerSave is
 * still zero, then converts back. A missing id, entry or number is logged rather than thrown.
 */
#include "kit/save/timer_class.h"

#include <charconv>

#include "engine/storage/preferences.h"

namespace {

using namespace std::chrono;

constexpr int64_t kTicksPerMillisecond = 10'000;
constexpr Moment kFileTimeEpoch = sys_days(1601y / January / 1);
constexpr Moment kSmallestDate = sys_days(1y / January / 1);

std::string KeyOf(const std::string& id) { return "TIMER_SAVE_" + id; }

std::string RandomGuid() {
    std::string guid = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
    constexpr std::string_view kDigits = "0123456789abcdef";
    // Only the x places are drawn; the fixed 4 and a mark a random GUID of version 4.
    for (char& digit : guid) {
        if (digit == 'x') digit = kDigits[Random::Game().Index(kDigits.size())];
    }
    return guid;
}

}  // namespace

TimerClass::TimerClass(std::string id) : ID(std::move(id)) { Load(); }

TimerClass::TimerClass(std::string id, Moment moment) : ID(std::move(id)) { SetTimer(moment); }

// Runs that share a seed draw the same GUIDs, hence the test.
std::string TimerClass::NewID() {
    std::string id = RandomGuid();
    while (Preferences::Has(KeyOf(id))) id = RandomGuid();
    return id;
}

Moment TimerClass::Timer() {
    if (TimerSave == 0) Load();
    // Whole milliseconds survive: 19,999 ticks come back as 1 ms.
    if (TimerSave != 0) return kFileTimeEpoch + milliseconds(TimerSave / kTicksPerMillisecond);
    Log::Error("Timer class not Initialised");
    return kSmallestDate;
}

void TimerClass::SetTimer(Moment moment) {
    // One second past the epoch is 1,000 ms, stored as 10,000,000 ticks.
    TimerSave = (moment - kFileTimeEpoch).count() * kTicksPerMillisecond;
    Save();
}

void TimerClass::Load() {
    if (ID.empty()) return Log::Error("ID not set correctly, load failed");
    if (!Preferences::Has(KeyOf(ID))) return Log::Error("Save data not found, load failed");
    const std::string text = Preferences::GetString(KeyOf(ID));
    int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // Parsing stops at the first character that is no digit, so the end test is what rejects
    // "12a". TimerSave then keeps its old value.
    if (error != std::errc() || end != text.data() + text.size()) return Log::Error("Save data not in correct format");
    TimerSave = ticks;
}

void TimerClass::Save() const {
    if (ID.empty()) return Log::Error("ID not set correctly, save failed");
    Preferences::SetString(KeyOf(ID), std::to_string(TimerSave));
}
