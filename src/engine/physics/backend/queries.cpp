/*
 * Answers whether two volumes overlap and where a moving sphere first hits one. Both questions
 * start with a cheap test of bounding boxes and go on to Gap, which measures the distance between
 * two convex shapes. Sweep runs Advance for each volume whose box it reaches and remembers the
 * nearest hit.
 */
#include "engine/physics/backend/queries.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "engine/physics/backend/convert.h"

namespace engine {
namespace {

constexpr float kTouchingGap = 1e-4f;  // metres
constexpr int kMaxAdvances = 32;

// Boxes that merely touch count as meeting.
bool Meet(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

// The point and normal lie on the second shape; the distance is negative when the two overlap.
btPointCollector Gap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                     const btTransform& poseB) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = poseA;
    input.m_transformB = poseB;
    btPointCollector gap;
    btGjkPairDetector(&a, &b, &simplex, &depth).getClosestPoints(input, gap, nullptr);
    // Without a result the shapes count as overlapping: the negative distance makes Overlap true
    // and ends Advance.
    if (!gap.m_hasResult) gap.m_distance = -kTouchingGap;
    return gap;
}

// Advances the sphere to the plane that separates it from the convex volume, again and again until they touch.
std::optional<CastHit> Advance(Vec3 from, Vec3 to, float radius, const Volume& volume) {
    const btSphereShape sphere(radius);
    const auto shape = MakeShape(volume);
    const btTransform pose = ToBullet(volume.position, volume.rotation);
    const float length = glm::distance(from, to);
    const Vec3 direction = (to - from) / length;
    CastHit hit;
    for (int advances = 0; advances < kMaxAdvances && hit.distance <= length; ++advances) {
        const btTransform here(btQuaternion::getIdentity(), ToBullet(from + direction * hit.distance));
        const btPointCollector gap = Gap(sphere, here, *shape, pose);
        // A sphere that already overlaps the volume at its start reports no hit.
        if (advances == 0 && gap.m_distance < 0.0f) return std::nullopt;
        // If a later advance ends slightly inside, the point and normal from the last separated
        // position stay.
        if (gap.m_distance >= 0.0f) {
            hit.point = FromBullet(gap.m_pointInWorld);
            hit.normal = FromBullet(gap.m_normalOnBInWorld);
        }
        // The share of each metre moved that closes the gap: 1 head on, 0.5 at 60 degrees to the
        // normal. At 0 or less the sphere moves along or away from the plane and can't reach the
        // convex volume.
        const float approach = -glm::dot(direction, hit.normal);
        if (approach <= 0.0f) return std::nullopt;
        if (gap.m_distance < kTouchingGap) return hit;
        // Aims half a touching gap short of the plane. Head on with a gap of 2 it advances
        // 1.99995; the 0.00005 left is below the limit, so the next round returns the hit.
        hit.distance += (gap.m_distance - 0.5f * kTouchingGap) / approach;
    }
    return std::nullopt;
}

}  // namespace

// The reach is the box around the sphere at both ends, and so around its whole path. The two ends
// must differ, since Advance divides by their distance.
Sweep::Sweep(Vec3 from, Vec3 to, float radius)
    : from_(from), to_(to), radius_(radius), reach_{glm::min(from, to) - radius, glm::max(from, to) + radius} {}

void Sweep::Test(Collider& collider, const Volume& volume) {
    if (!Meet(reach_, volume.WorldBounds())) return;
    std::optional<CastHit> hit = Advance(from_, to_, radius_, volume);
    // At equal distances the collider tested first stays.
    if (!hit || (nearest_ && nearest_->distance <= hit->distance)) return;
    hit->collider = &collider;
    nearest_ = hit;
}

bool Overlap(const Volume& a, const Volume& b) {
    if (!Meet(a.WorldBounds(), b.WorldBounds())) return false;
    const btTransform poseA = ToBullet(a.position, a.rotation);
    const btTransform poseB = ToBullet(b.position, b.rotation);
    // Exact touching counts as an overlap here.
    return Gap(*MakeShape(a), poseA, *MakeShape(b), poseB).m_distance <= 0.0f;
}

}  // namespace engine
