#include "engine/animation/stride.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kKickBack = 0.3f;     // share of its ground speed that a foot keeps as it leaves and lands
constexpr float kEarlyLift = 0.8f;    // below 1 the foot is highest while it is still behind
constexpr float kHeelHighest = 0.2f;  // share of the swing

// The time since the foot came down, as a share of the cycle.
float SinceLanding(float phase, float contact) { return glm::fract(phase + contact / 2); }

}  // namespace

Vec3 Stride::Offset(float phase) const {
    const float since = SinceLanding(phase, contact);
    if (since <= contact) return travel * (contact / 2 - since);
    const float swing = (since - contact) / (1.0f - contact);
    const float eased = contact * (glm::smoothstep(0.0f, 1.0f, swing) - 0.5f);
    const float kick = kKickBack * (1.0f - contact) * swing * (1.0f - swing) * (2.0f * swing - 1.0f);
    const float height = lift * std::sin(kPi * std::pow(swing, kEarlyLift));
    return travel * (eased + kick) + Vec3(0.0f, height, 0.0f);
}

float Stride::Pitch(float phase) const {
    const float since = SinceLanding(phase, contact);
    const float highest = contact + kHeelHighest * (1.0f - contact);
    return roll * (glm::smoothstep(contact / 3, highest, since) - glm::smoothstep(highest, 1.0f, since));
}

}  // namespace engine
