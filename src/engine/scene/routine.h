#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/handle.h"

namespace engine {

class RunningRoutine;

// What a routine can co_await, apart from another routine.
struct Wait {
    enum class Clock { Game, Real };

    Clock clock = Clock::Real;
    float seconds = 0.0f;
    std::function<bool()> condition;
};

// Each of these waits for the next frame at least.
inline Wait Seconds(float gameSeconds) { return {Wait::Clock::Game, gameSeconds, {}}; }
inline Wait RealSeconds(float seconds) { return {Wait::Clock::Real, seconds, {}}; }
inline Wait NextFrame() { return {}; }
// Tests once a frame, and does not wait at all when the condition already holds.
Wait Until(std::function<bool()> condition);

// The return type of a coroutine that waits on the frame clock. It does nothing until a component starts it
// or another routine awaits it. Take parameters by value, and never make a capturing lambda a coroutine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        // Suspends unless the routine may go straight on.
        struct Pause {
            bool goOn;
            bool await_ready() const noexcept { return goOn; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        Pause await_transform(Wait wait);
        Pause await_transform(Routine inner);

        RunningRoutine* running = nullptr;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend class RunningRoutine;

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

// A started routine. It may outlive the routine, and does nothing then.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Handle<RunningRoutine> routine) : routine_(routine) {}

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop();

private:
    Handle<RunningRoutine> routine_;
};

// Waits, then calls the action if there is one.
Routine CallAfter(Wait wait, std::function<void()> action);

// Starts a routine that no component owns: only its handle or the end of the run stops it.
RoutineHandle StartUnowned(Routine routine);

}  // namespace engine
