/*
 * Moves a value towards a target by solving the spring's motion exactly over each step, so the
 * length of a step does not make it unstable. The caller keeps the velocity and passes it back
 * each time.
 */
#include "engine/tween/smooth_damp.h"

namespace engine {

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaSeconds,
                float maxSpeed) {
    if (deltaSeconds <= 0.0f) return current;
    constexpr float kShortestTime = 1e-4f;
    // Keeps the division below from meeting 0, and the product with an infinite top speed from
    // being undefined.
    smoothTime = std::max(smoothTime, kShortestTime);

    // A far target is chased as one at the distance that gives the top speed.
    Vec3 stretch = current - target;
    // A top speed of 10 and a time of 0.5 limit the distance to 5.
    const float longestStretch = maxSpeed * smoothTime;
    if (glm::length(stretch) > longestStretch) stretch = Normalized(stretch) * longestStretch;

    const float stiffness = 2.0f / smoothTime;
    const float decay = std::exp(-stiffness * deltaSeconds);
    const Vec3 drift = (velocity + stiffness * stretch) * deltaSeconds;
    // Must follow drift, which needs the velocity from before the step.
    velocity = (velocity - stiffness * drift) * decay;
    const Vec3 next = current - stretch + (stretch + drift) * decay;

    // A positive product means that the step went past the target; it then stops there, at rest.
    if (glm::dot(target - current, next - target) <= 0.0f) return next;
    velocity = {};
    return target;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaSeconds, float maxSpeed) {
    Vec3 state = kRight * velocity;
    const Vec3 next = SmoothDamp(kRight * current, kRight * target, state, smoothTime, deltaSeconds, maxSpeed);
    velocity = state.x;
    return next.x;
}

float DampingFraction(float settleSeconds, float deltaSeconds) {
    constexpr float kRemainder = 0.01f;
    // The power is the part left over, and parts multiply: settling in 1 second, two steps of 0.5
    // leave 0.1 * 0.1 = 0.01, as one whole step does.
    return settleSeconds > 0.0f ? 1.0f - std::pow(kRemainder, deltaSeconds / settleSeconds) : 1.0f;
}

}  // namespace engine
