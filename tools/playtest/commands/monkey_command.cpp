/*
 * Drives the game with random input for a given number of rounds, each one weighted action
 * followed by a rest. Every choice is drawn from the driver's own random stream, so adding,
 * dropping or reordering a draw changes everything a seed does after it.
 */
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "playtest/commands/commands.h"
#include "playtest/screen_probe.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kMostActions = 1'000'000;
constexpr float kLongestSwipeSeconds = 0.5f;
constexpr float kLongestRestSeconds = 0.6f;
constexpr float kLongestAbsenceSeconds = 60.0f;
constexpr int kLongestJumpBackMinutes = 6 * 60;
constexpr int kLongestJumpAheadMinutes = 30 * 60;
// Mixes a single letter, accents, blanks, markup, a format placeholder, another script and a wide
// word, each of which can upset a text field or a label.
constexpr std::array kAwkwardTexts = {"a", "Zoë", "   ", "<color=#F00>", "{0}", "名前", "WWWWWWWWWWWWWWWWWWWWWWWW"};

Vec2 AnyPoint(Driver& driver) {
    const float x = driver.Chance().Value();
    return driver.PointAt({x, driver.Chance().Value()});
}

void TapAnywhere(Driver& driver) { driver.Tap(AnyPoint(driver)); }

// Blind taps alone would seldom get past the first screen.
void TapAButton(Driver& driver) {
    const std::vector<ReachableButton> buttons = ReachableButtons();
    // With no button in reach it falls back to any point, so the round still acts and Index is not
    // asked to pick from nothing.
    driver.Tap(buttons.empty() ? AnyPoint(driver) : buttons[driver.Chance().Index(buttons.size())].point);
}

void SwipeAnywhere(Driver& driver) {
    const Vec2 from = AnyPoint(driver);
    const Vec2 to = AnyPoint(driver);
    driver.Swipe(from, to, driver.Chance().Range(0.0f, kLongestSwipeSeconds));
}

void UseKeyboard(Driver& driver) {
    if (Input::IsTextEntryActive()) InputFeed::Type(kAwkwardTexts[driver.Chance().Index(kAwkwardTexts.size())]);
    InputFeed::PressKey(static_cast<Key>(driver.Chance().Int(0, kKeyCount)));
    driver.Step();
}

void GoAway(Driver& driver) {
    // During the pause the wait moves only the clock, so the game comes back to find time gone
    // without frames.
    driver.SetPaused(true);
    driver.Wait(driver.Chance().Range(0.0f, kLongestAbsenceSeconds));
    driver.SetPaused(false);
}

void JumpClock(Driver& driver) {
    driver.SkipTime(std::chrono::minutes(driver.Chance().Int(-kLongestJumpBackMinutes, kLongestJumpAheadMinutes)));
}

struct Habit {
    int percent;
    void (*act)(Driver&);
};

// The shares must add up to 100, or some rolls would match no habit and do nothing.
constexpr std::array<Habit, 6> kHabits = {
    {{45, TapAButton}, {22, TapAnywhere}, {22, SwipeAnywhere}, {6, UseKeyboard}, {3, GoAway}, {2, JumpClock}}};

void ActOnce(Driver& driver) {
    int roll = driver.Chance().Int(0, 100);
    for (const Habit& habit : kHabits) {
        // Each miss takes off that habit's share: a roll of 70 becomes 25, then 3, which is below
        // 22 and swipes.
        if (roll < habit.percent) return habit.act(driver);
        roll -= habit.percent;
    }
}

void Monkey(Driver& driver, Arguments& arguments, Answer&) {
    const int count = arguments.Integer("N", 0, kMostActions);
    arguments.Finish();
    // A game left paused would make the first tap or swipe throw.
    driver.SetPaused(false);
    for (int done = 0; done < count; ++done) {
        ActOnce(driver);
        // Mostly short rests, since double taps find the most faults.
        const float rest = driver.Chance().Value();
        // Squaring favours short rests: a draw of 0.5 waits 0.15 seconds, and 0.1 gives 0.006,
        // which rounds to no frame at all.
        driver.Wait(rest * rest * kLongestRestSeconds);
    }
}

}  // namespace

void AddMonkeyCommand(CommandTable& table) { table.Add("monkey", Monkey); }

}  // namespace playtest
