/*
 * Controls how game time passes. Wait and until run the frames in between, skip only shifts the
 * clock, and pause and resume decide whether later steps run the game at all.
 */
#include "playtest/commands/commands.h"
#include "playtest/screen_probe.h"

namespace playtest {
namespace {

constexpr double kDefaultTimeoutSeconds = 30.0;
// Fifty years of 365 days, or 438,000 hours, allowed in either direction.
constexpr double kLongestSkipHours = 24.0 * 365 * 50;

void Wait(Driver& driver, Arguments& arguments, Answer&) {
    const double seconds = arguments.Number("S", 0.0, kLongestSeconds);
    arguments.Finish();
    driver.Wait(seconds);
}

void Until(Driver& driver, Arguments& arguments, Answer&) {
    const std::string name = arguments.Word("NAME");
    // The timeout may be left out; one that is given must lie within the common limit.
    const double timeout = arguments.IsEmpty() ? kDefaultTimeoutSeconds : arguments.Number("S", 0.0, kLongestSeconds);
    arguments.Finish();
    RunUntilShown(driver, name, timeout);
}

void Skip(Driver& driver, Arguments& arguments, Answer&) {
    const std::chrono::duration<double, std::chrono::hours::period> hours(
        arguments.Number("HOURS", -kLongestSkipHours, kLongestSkipHours));
    arguments.Finish();
    // Fractions of an hour survive down to the millisecond: 1.5 becomes 5,400,000.
    driver.SkipTime(std::chrono::round<std::chrono::milliseconds>(hours));
}

// Builds both commands, each holding its own fixed value.
CommandTable::Command SetPaused(bool paused) {
    return [paused](Driver& driver, Arguments& arguments, Answer&) {
        arguments.Finish();
        driver.SetPaused(paused);
    };
}

}  // namespace

void AddTimeCommands(CommandTable& table) {
    table.Add("wait", Wait);
    table.Add("until", Until);
    table.Add("skip", Skip);
    table.Add("pause", SetPaused(true));
    table.Add("resume", SetPaused(false));
}

}  // namespace playtest
