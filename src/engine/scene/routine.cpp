/*
 * Links co_await inside a routine to the object that runs it: a wait or an inner routine is handed
 * to `running`, and the coroutine pauses. Handles and the helper functions start or stop routines
 * from outside.
 */
#include "engine/scene/routine.h"

#include "engine/scene/routine_scheduler.h"

namespace engine {

Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

Routine::promise_type::Pause Routine::promise_type::await_transform(Wait wait) {
    // A condition that already holds costs no pause. The condition may itself have stopped the
    // routine, so that is checked after it has run.
    if (wait.condition && wait.condition()) return {.goOn = !running->IsOver()};
    running->Await(std::move(wait));
    return {.goOn = false};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine inner) {
    running->Await(std::move(inner));
    return {.goOn = false};
}

bool RoutineHandle::IsRunning() const { return routine_ && !routine_->IsOver(); }

void RoutineHandle::Stop() {
    if (routine_) routine_->Stop();
}

Routine CallAfter(Wait wait, std::function<void()> action) {
    co_await std::move(wait);
    // An empty action is allowed, and the routine then only waits.
    if (action) action();
}

// With an empty owner, no component's StopRoutines is aimed at it; the returned handle can still
// stop it.
RoutineHandle StartUnowned(Routine routine) { return RoutineScheduler::Current().Start(std::move(routine), {}); }

}  // namespace engine
