#pragma once

#include <limits>

#include "engine/core/math.h"

namespace engine {

inline constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

// One step of a critically damped spring, which takes about `smoothTime` seconds and never overshoots.
// `velocity` is its state from step to step.
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaSeconds,
                float maxSpeed = kNoSpeedLimit);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaSeconds,
                 float maxSpeed = kNoSpeedLimit);

// The fraction of the remaining way to cover in this step, so that about a hundredth is left after
// `settleSeconds` at any frame rate. 1 without damping.
float DampingFraction(float settleSeconds, float deltaSeconds);

}  // namespace engine
