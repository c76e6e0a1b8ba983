/*
 * Finds the weighted centre of the members and the distance that frames them, passing over those
 * without a target.
 */
#include "engine/camera/target_group.h"

namespace engine {

void TargetGroup::Recenter() {
    Vec3 sum;
    float totalWeight = 0.0f;
    for (const Member& member : members) {
        if (!member.target) continue;
        sum += member.target->Position() * member.weight;
        totalWeight += member.weight;
    }
    if (totalWeight > 0.0f) Self().SetPosition(sum / totalWeight);
}

float TargetGroup::DistanceToFit(const Vec3& aim, const Quat& rotation, Vec2 halfView) const {
    float distance = 0.0f;
    for (const Member& member : members) {
        if (!member.target) continue;
        const float share = Clamp01(member.weight);
        const Vec3 seen = glm::conjugate(rotation) * (member.target->Position() - aim) * share;
        // Positive z lies beyond the aim and so needs less distance. At x 2 and z 1, with radius
        // 1, full weight and a half view of 0.5, that is 3 / 0.5 - 1 = 5.
        const Vec2 needed = (glm::abs(Vec2(seen)) + member.radius * share) / halfView - seen.z;
        distance = std::max({distance, needed.x, needed.y});
    }
    return distance;
}

}  // namespace engine
