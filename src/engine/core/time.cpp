/*
 * Advances real, game and physics time in one record that lasts for the run. A frame calls
 * BeginFrame once and then NextPhysicsStep until it returns false; between those calls Delta and
 * Now answer in physics time.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/run_static.h"

namespace engine::Time {
namespace {

struct FrameClock {
    double now = 0.0;
    double realNow = 0.0;
    double physicsNow = 0.0;
    float delta = 0.0f;
    float realDelta = 0.0f;
    float scale = 1.0f;
    int64_t frame = 0;
    bool inPhysicsStep = false;
};

RunStatic<FrameClock> state;

}  // namespace

float Delta() { return state->inPhysicsStep ? kPhysicsStep : state->delta; }
float RealDelta() { return state->realDelta; }
double Now() { return state->inPhysicsStep ? state->physicsNow : state->now; }
double RealNow() { return state->realNow; }
int64_t Frame() { return state->frame; }
float Scale() { return state->scale; }
void SetScale(float scale) { state->scale = std::max(0.0f, scale); }

// With game time at 0.05 and the latest step at 0.04, this is 0.5.
float PhysicsStepFraction() { return static_cast<float>((state->now - state->physicsNow) / kPhysicsStep); }

void BeginFrame(float realSeconds) {
    FrameClock& clock = *state;
    clock.realDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
    // The cap is on real time, so at scale 2 the longest frame still covers 0.5 game seconds.
    clock.delta = clock.realDelta * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
    ++clock.frame;
}

bool NextPhysicsStep() {
    FrameClock& clock = *state;
    // Time short of a whole step carries over: from zero, a frame of 0.05 runs two steps and
    // leaves 0.01 for the next.
    clock.inPhysicsStep = clock.physicsNow + kPhysicsStep <= clock.now;
    if (clock.inPhysicsStep) clock.physicsNow += kPhysicsStep;
    return clock.inPhysicsStep;
}

}  // namespace engine::Time
