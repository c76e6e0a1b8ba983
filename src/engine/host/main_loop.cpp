/*
 * Steps the engine and shows its frames at a steady rate until the window is closed or a quit
 * signal arrives. RunMainLoop alternates RunFrame with WaitForNextFrame, which sleeps until the
 * start that the pacer gives and only then reads events, so that each step works on fresh input.
 * While the window is in the background, the wait holds on until it comes forward or a quit is
 * due.
 */
#include "engine/host/main_loop.h"

#include <thread>

#include "engine/core/assert.h"
#include "engine/core/log.h"
#include "engine/core/run_static.h"
#include "engine/host/display.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/quit_signal.h"
#include "engine/runtime/engine.h"

namespace engine {
namespace {

using Clock = FramePacer::Clock;

// Signals wake nothing up, so this is also how long a quit may take in the background.
constexpr std::chrono::milliseconds kBackgroundNap{100};

RunStatic<int> targetFrameRate([] { return 60; });

class MainLoop {
public:
    MainLoop(Engine& engine, Display& display) : engine_(engine), display_(display), window_(display.Surface()) {}

    bool ShouldQuit() const { return window_.IsCloseRequested() || QuitSignal::Received(); }

    void RunFrame() {
        FitScreenTo(window_.Size());
        engine_.Step(frameSeconds_);
        display_.Show();
        ++frames_;
    }

    void WaitForNextFrame() {
        // The rate is read at each wait, so a change takes hold from the next one.
        const FramePacer::NextFrame next = pacer_.Schedule(Clock::now(), *targetFrameRate);
        // The next step gets the length that the pacer settled on: at 60 frames a second, a frame
        // done in 10 ms counts as about 16.7 ms, one that took 20 ms as 20.
        frameSeconds_ = next.seconds;
        secondsInForeground_ += next.seconds;
        std::this_thread::sleep_until(next.start);
        window_.ReadEvents();
        if (window_.IsInBackground()) WaitInBackground();
    }

    void LogFrameRate() const {
        // At least one wait has run before this is called, so the seconds are above 0.
        Log::Info("Ran {} frames at {:.1f} a second", frames_, static_cast<double>(frames_) / secondsInForeground_);
    }

private:
    void WaitInBackground() {
        Log::Info("Paused");
        engine_.SetPaused(true);
        while (window_.IsInBackground() && !ShouldQuit()) {
            // The engine is not stepped here; the paused frame is drawn again for a window that
            // was uncovered or resized.
            if (window_.TakeRedrawRequest()) display_.Show();
            window_.WaitForEvents(kBackgroundNap);
            window_.ReadEvents();
        }
        // The engine stays paused on a quit, as the loop in RunMainLoop ends before another frame.
        if (ShouldQuit()) return;
        Log::Info("Resumed");
        engine_.SetPaused(false);
        // A fresh pacer keeps the time in the background from counting as one very long frame.
        pacer_ = FramePacer(Clock::now());
    }

    Engine& engine_;
    Display& display_;
    Window& window_;
    FramePacer pacer_{Clock::now()};
    float frameSeconds_ = 1.0f / static_cast<float>(*targetFrameRate);
    int64_t frames_ = 0;
    double secondsInForeground_ = 0.0;
};

}  // namespace

void SetTargetFrameRate(int framesPerSecond) {
    // The pacer divides a second by this number.
    ENSURE(framesPerSecond > 0, "the frame rate must be positive");
    *targetFrameRate = framesPerSecond;
}

void RunMainLoop(Engine& engine, Display& display, const std::function<void()>& afterFirstFrame) {
    MainLoop loop(engine, display);
    loop.RunFrame();
    Log::Info("The first frame is on screen");
    afterFirstFrame();
    for (loop.WaitForNextFrame(); !loop.ShouldQuit(); loop.WaitForNextFrame()) loop.RunFrame();
    loop.LogFrameRate();
}

}  // namespace engine
