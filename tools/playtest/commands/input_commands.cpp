/*
 * Turns typed commands into finger and keyboard input. Each command reads its arguments before it
 * feeds any input, so a malformed one does not act halfway. Taps and swipes go through the driver,
 * which steps the frames they need; text and keys go to the input feed and need a step of their
 * own.
 */
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "playtest/commands/commands.h"
#include "playtest/screen_probe.h"

namespace playtest {
namespace {

using namespace engine;

Vec2 ReadPoint(const Driver& driver, Arguments& arguments) {
    // X and Y are read in separate statements because the order in which call arguments are
    // evaluated is not fixed.
    const double x = arguments.Number("X", 0.0, 1.0);
    const double y = arguments.Number("Y", 0.0, 1.0);
    return driver.PointAt(Vec2(x, y));
}

void RequireForeground(const Driver& driver) {
    // A step runs no game frame during a pause, so text or a key fed then would not be handled by
    // that step.
    if (driver.IsPaused()) throw Failure("the game is paused");
}

void Tap(Driver& driver, Arguments& arguments, Answer&) {
    // A leading number means a point, so "0.5 0.5" taps the middle of the window; anything else is
    // looked up as a name.
    const Vec2 point = arguments.NextIsNumber() ? ReadPoint(driver, arguments) : TapPointOf(arguments.Word("NAME"));
    arguments.Finish();
    driver.Tap(point);
}

void Swipe(Driver& driver, Arguments& arguments, Answer&) {
    const Vec2 from = ReadPoint(driver, arguments);
    const Vec2 to = ReadPoint(driver, arguments);
    const double seconds = arguments.Number("S", 0.0, kLongestSeconds);
    arguments.Finish();
    driver.Swipe(from, to, seconds);
}

void Type(Driver& driver, Arguments& arguments, Answer&) {
    const std::string text = arguments.Rest("TEXT");
    RequireForeground(driver);
    if (!Input::IsTextEntryActive()) throw Failure("no text field has the focus");
    InputFeed::Type(text);
    driver.Step();
}

void PressKey(Driver& driver, Arguments& arguments, Answer&) {
    const std::string name = arguments.Word("NAME");
    arguments.Finish();
    const std::optional<Key> key = KeyFromName(name);
    if (!key) throw Failure(fmt::format("unknown key \"{}\"", name));
    RequireForeground(driver);
    InputFeed::PressKey(*key);
    driver.Step();
}

}  // namespace

void AddInputCommands(CommandTable& table) {
    table.Add("tap", Tap);
    table.Add("swipe", Swipe);
    table.Add("type", Type);
    table.Add("key", PressKey);
}

}  // namespace playtest
