/*
 * Keeps each started routine as a stack of coroutine frames and drives the innermost one. Start
 * runs a routine at once up to its first wait; from then on ResumeDue resumes it in a later frame,
 * once its deadline has passed or its condition holds. Stopping only sets a flag, and ResumeDue
 * frees whatever is over.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/core/run_static.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Frame times are floats: without this slack, thirty sixtieths of a second could fall short of a half.
constexpr double kClockSlack = 1e-6;

RunStatic<RoutineScheduler> scheduler;

double ReadClock(Wait::Clock clock) { return clock == Wait::Clock::Game ? Time::Now() : Time::RealNow(); }

}  // namespace

RunningRoutine::RunningRoutine(Routine routine, TrackedId owner) : owner_(owner) { Await(std::move(routine)); }

// Pops from the back so that an awaited frame is destroyed before the one awaiting it; a vector's
// own destruction promises no order.
RunningRoutine::~RunningRoutine() {
    while (!stack_.empty()) stack_.pop_back();
}

bool RunningRoutine::IsDue() const {
    if (IsOver() || Time::Frame() == waitingSinceFrame_) return false;
    return wait_.condition ? wait_.condition() : ReadClock(wait_.clock) + kClockSlack >= deadline_;
}

void RunningRoutine::Resume() {
    waiting_ = false;
    // Await(Routine) leaves waiting_ false, so the loop goes on into the routine just pushed, and
    // back to the one beneath once that is done and popped.
    while (!waiting_ && !IsOver()) {
        // Copied out, as resuming can push onto stack_ and move its elements.
        const auto frame = stack_.back().frame_;
        frame.resume();
        if (frame.done()) stack_.pop_back();
    }
}

void RunningRoutine::Await(Wait wait) {
    wait_ = std::move(wait);
    // Seconds(0.5f) awaited at game time 10 gives a deadline of 10.5.
    deadline_ = ReadClock(wait_.clock) + wait_.seconds;
    waitingSinceFrame_ = Time::Frame();
    waiting_ = true;
}

void RunningRoutine::Await(Routine inner) {
    inner.frame_.promise().running = this;
    stack_.push_back(std::move(inner));
}

RoutineScheduler& RoutineScheduler::Current() { return *scheduler; }

RoutineHandle RoutineScheduler::Start(Routine routine, TrackedId owner) {
    RunningRoutine& started = *routines_.emplace_back(std::make_unique<RunningRoutine>(std::move(routine), owner));
    started.Resume();
    return RoutineHandle(started);
}

void RoutineScheduler::StopAllOf(TrackedId owner) {
    for (const auto& routine : routines_) {
        if (routine->Owner() == owner) routine->Stop();
    }
}

void RoutineScheduler::ResumeDue() {
    // Routines started during the loop land beyond count and are first looked at in the next call.
    // Indexing stays valid when the vector grows.
    for (size_t i = 0, count = routines_.size(); i < count; ++i) {
        if (routines_[i]->IsDue()) routines_[i]->Resume();
    }
    std::erase_if(routines_, [](const auto& routine) { return routine->IsOver(); });
}

}  // namespace engine
