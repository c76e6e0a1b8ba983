#pragma once

#include <chrono>

namespace engine {

// Decides when frames start, so that they keep a steady rate whether or not the display makes them wait.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point now) : frameStart_(now) {}

    struct NextFrame {
        Clock::time_point start;  // Sleep until then.
        float seconds;            // Since the previous frame's start.
    };

    // Call as a frame ends. A late frame is not made up for by hurrying the next ones.
    NextFrame Schedule(Clock::time_point now, int framesPerSecond);

private:
    Clock::time_point frameStart_;
};

}  // namespace engine
