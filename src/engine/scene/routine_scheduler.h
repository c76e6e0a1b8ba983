#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

// A started routine with the routines it is awaiting, innermost last.
class RunningRoutine : public Tracked {
public:
    RunningRoutine(Routine routine, TrackedId owner);
    ~RunningRoutine() override;

    TrackedId Owner() const { return owner_; }
    bool IsOver() const { return stopped_ || stack_.empty(); }
    void Stop() { stopped_ = true; }

    bool IsDue() const;
    // Runs up to the next wait.
    void Resume();

    void Await(Wait wait);
    void Await(Routine inner);

private:
    std::vector<Routine> stack_;
    TrackedId owner_;
    Wait wait_;
    double deadline_ = 0.0;
    int64_t waitingSinceFrame_ = 0;
    bool waiting_ = false;
    bool stopped_ = false;
};

// Resumes routines once a frame, in the order they were started.
class RoutineScheduler {
public:
    static RoutineScheduler& Current();

    RoutineHandle Start(Routine routine, TrackedId owner);
    void StopAllOf(TrackedId owner);
    void ResumeDue();

private:
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
};

}  // namespace engine
