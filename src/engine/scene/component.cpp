/*
 * Carries out a component's own requests: enabling, destruction and routines. Changes of the
 * enabled flag here and of activity in Object both lead to RefreshLiveness, which makes a call
 * only when the outcome differs from live_.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshLiveness();
}

void Component::Destroy() { World::Current().Doom(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object_->IsActiveInHierarchy() || destroyed_) {
        Log::Warning("A routine was not started, because \"{}\" is inactive", object_->name);
        return {};
    }
    hasRoutines_ = true;
    return RoutineScheduler::Current().Start(std::move(routine), Identity());
}

RoutineHandle Component::After(Wait wait, std::function<void()> action) {
    return StartRoutine(CallAfter(std::move(wait), std::move(action)));
}

void Component::StopRoutines() {
    // A component that has started no routine since the last stop skips the scheduler.
    if (std::exchange(hasRoutines_, false)) RoutineScheduler::Current().StopAllOf(Identity());
}

bool Component::GoesBefore(const Component& other) const {
    // The serial breaks ties: order 0 with serial 7 goes before order 0 with serial 9, but after
    // order -1 with serial 20.
    return std::pair(schedule_.order, serial_) < std::pair(other.schedule_.order, other.serial_);
}

void Component::RefreshLiveness() {
    const bool live = mayGoLive_ && enabled_ && object_->IsActiveInHierarchy();
    if (live == live_) return;
    // Stored before the hooks run, so a hook that calls SetEnabled compares against the new state.
    live_ = live;
    if (!live) return OnDisable();
    // Queued before OnEnable, and only while the component has not started; going live again later
    // does not repeat it.
    if (!started_) World::Current().QueueFirstFrame(*this);
    OnEnable();
}

}  // namespace engine
