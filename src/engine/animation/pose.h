#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

// A bone's place relative to its parent.
struct BonePose {
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// One entry for each bone of a skeleton, in the skeleton's order.
using Pose = std::vector<BonePose>;

// Turns the short way round. Not at a constant rate, which is not seen between neighbouring poses.
inline BonePose Mix(const BonePose& from, const BonePose& to, float share) {
    const float signedShare = glm::dot(from.rotation, to.rotation) < 0.0f ? -share : share;
    return {from.position + (to.position - from.position) * share,
            glm::normalize(from.rotation * (1.0f - share) + to.rotation * signedShare)};
}

inline void MixInto(Pose& pose, const Pose& other, float share) {
    for (size_t bone = 0; bone < pose.size(); ++bone) pose[bone] = Mix(pose[bone], other[bone], share);
}

}  // namespace engine
