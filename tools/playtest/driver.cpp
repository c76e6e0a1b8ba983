/*
 * Runs the game frame by frame and derives its clock from the number of frames, not from the
 * host's time. Waits, conditions and gestures all advance through Step, so a bot listening to
 * OnBeforeFrame gets its turn in each frame that is run.
 */
#include "playtest/driver.h"

#include "engine/core/log.h"
#include "engine/host/display.h"
#include "engine/host/quit_signal.h"
#include "engine/input/input_feed.h"
#include "services/device/network.h"

namespace playtest {
namespace {

using namespace engine;

// About as long as a finger stays down.
constexpr double kTapSeconds = 0.05;
constexpr uint64_t kChanceStream = 0x706c6179;

// Rounds to the nearest frame, so a tap of 0.05 seconds is 3 frames.
int64_t FramesIn(double seconds) { return std::llround(seconds * Driver::kFramesPerSecond); }

}  // namespace

// run_ is declared last and so built last: the settings are read before they are moved into it,
// and the clock it is given already finds now_ and frames_ set.
Driver::Driver(RunSettings settings, Moment now)
    : now_(now),
      windowSize_(settings.windowSize),
      chance_(settings.engine.seed ^ kChanceStream),
      errorsBefore_(Log::ErrorCount()),
      run_(WithSimulatedClock(std::move(settings))) {
    services::Network::Simulate(true);
}

Driver::~Driver() = default;

void Driver::Step() {
    if (QuitSignal::Received()) throw Failure("interrupted");
    // Counted before the pause check, which is what keeps the clock moving while the game stands
    // still.
    ++frames_;
    if (IsPaused()) return;
    OnBeforeFrame.Raise();
    run_.Step(kFrameSeconds);
}

void Driver::Wait(double seconds) {
    for (int64_t left = FramesIn(seconds); left > 0; --left) Step();
}

bool Driver::RunUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    // The condition is tested before any step and again after the last, so a timeout of 0 still
    // gets one test.
    for (int64_t left = FramesIn(timeoutSeconds); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Driver::Tap(Vec2 point) { Swipe(point, point, kTapSeconds); }

void Driver::Swipe(Vec2 from, Vec2 to, double seconds) {
    if (IsPaused()) throw Failure("the game is paused");
    InputFeed::Press(from);
    Step();
    const int64_t frames = FramesIn(seconds);
    // With 3 frames the finger is pressed, moved to one and two thirds of the way, and released: 4
    // steps. With 0 or 1 it is pressed and released in 2.
    for (int64_t frame = 1; frame < frames; ++frame) {
        InputFeed::Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    InputFeed::Release(to);
    Step();
}

Vec2 Driver::PointAt(Vec2 windowFraction) const { return ScreenPointAt(windowFraction, windowSize_); }

Display& Driver::OffscreenDisplay() {
    if (!display_) display_ = std::make_unique<Display>(Window::OpenOffscreen(windowSize_));
    return *display_;
}

int Driver::ErrorsLogged() const { return Log::ErrorCount() - errorsBefore_; }

// Multiplies before dividing, so rounding does not pile up: 60 frames give 1000 ms, where 60 times
// a truncated 16 would give 960.
Moment Driver::Now() const { return now_ + std::chrono::milliseconds(frames_ * 1000 / kFramesPerSecond); }

RunSettings Driver::WithSimulatedClock(RunSettings settings) const {
    // The clock keeps a pointer to this driver, so the driver must stay at its address as long as
    // the run lives.
    settings.engine.wallClock = [this] { return Now(); };
    return settings;
}

}  // namespace playtest
