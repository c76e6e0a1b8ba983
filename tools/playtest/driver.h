#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>

#include "content/game_run.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace engine {
class Display;
}

namespace playtest {

// A command could not do what it was asked; what() says why.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr engine::Moment kDefaultNow =
    std::chrono::sys_days(std::chrono::year(2030) / 1 / 1) + std::chrono::hours(12);

// Runs the real game on a simulated clock, as fast as it can, with a finger and a keyboard for input.
// Destroying it quits the game as closing the window does.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

    // The network starts reachable, whatever the host's is.
    explicit Driver(RunSettings settings, engine::Moment now = kDefaultNow);
    ~Driver();

    // Raised before each frame: the moment for a bot to feed its input.
    engine::Event<> OnBeforeFrame;

    // While the game is paused only the clock moves.
    void Step();
    void Wait(double seconds);
    // False when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds);

    // Points are screen pixels. Both return once the game has seen the release.
    void Tap(engine::Vec2 point);
    void Swipe(engine::Vec2 from, engine::Vec2 to, double seconds);
    // The screen pixel at a fraction of the window from its top left.
    engine::Vec2 PointAt(engine::Vec2 windowFraction) const;

    void SkipTime(std::chrono::milliseconds span) { now_ += span; }
    void SetPaused(bool paused) { run_.SetPaused(paused); }
    bool IsPaused() const { return run_.IsPaused(); }

    // Made at first use: a run that never draws needs no graphics driver.
    engine::Display& OffscreenDisplay();

    // For the choices of bots and monkeys, so that they leave the game's own streams alone.
    engine::Random& Chance() { return chance_; }

    int ErrorsLogged() const;

private:
    engine::Moment Now() const;
    RunSettings WithSimulatedClock(RunSettings settings) const;

    engine::Moment now_;
    int64_t frames_ = 0;
    engine::PixelSize windowSize_;
    engine::Random chance_;
    int errorsBefore_;
    std::unique_ptr<engine::Display> display_;
    GameRun run_;
};

}  // namespace playtest
