#pragma once

#include <cstdint>

// The frame clock. Game time is real time stretched by the time scale; both are in seconds since the run began.
namespace engine::Time {

inline constexpr float kPhysicsStep = 0.02f;
// A longer frame (a stall, a return from the background) counts as this long.
inline constexpr float kLongestFrame = 0.25f;

// Game seconds that this frame covers; inside a physics step, the step's length.
float Delta();
float RealDelta();
// Game time at this frame; inside a physics step, at that step.
double Now();
double RealNow();
// Counts from 1 at the first frame.
int64_t Frame();

float Scale();
// Takes effect with the next frame. Never negative.
void SetScale(float scale);

// How far game time is past the latest physics step, as a fraction of a step.
float PhysicsStepFraction();

// The engine's side of the clock.
void BeginFrame(float realSeconds);
// Enters the next physics step that is due. When none is, returns false and is back in frame time.
bool NextPhysicsStep();

}  // namespace engine::Time
