/*
 * Helpers for rounding, angles, rotations and transforms. Rotations turn the z axis to the forward
 * direction, and Euler angles are in degrees, with pitch in x, yaw in y and roll in z. Directions
 * need not have unit length, and the degenerate ones get cases of their own.
 */
#include "engine/core/math.h"

#include <limits>

namespace engine {
namespace {

// As a cosine, about a quarter of a degree from parallel.
constexpr float kAlmostOne = 0.99999f;

Vec3 AnyPerpendicular(const Vec3& unit) {
    // Parallel vectors have a zero cross product, which cannot be normalized, so a direction near
    // the z axis is crossed with up instead.
    return glm::normalize(glm::cross(std::abs(unit.z) < kAlmostOne ? kForward : kUp, -unit));
}

}  // namespace

int RoundToInt(double value) {
    // Clamping lets NaN through, and casting it to int is undefined.
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float MoveTowards(float current, float target, float maxStep) {
    // Lands exactly on the target: from 3 to 10 by 4 gives 7, then 10.
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

// The shorter way round, signed: from 350 to 10 is 20, not -340.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

Quat Euler(const Vec3& degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost turn applies first: roll, then pitch, then yaw. EulerAngles relies on this
    // order.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where asin gives NaN.
    const float sinPitch = std::clamp(-axes[2].y, -1.0f, 1.0f);
    const float pitch = std::asin(sinPitch);
    // Looking straight up or down, yaw and roll are the same turn: it all goes to the yaw.
    if (std::abs(sinPitch) > kAlmostOne) return glm::degrees(Vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0.0f));
    return glm::degrees(Vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` lies along the line of sight and fixes no roll, so any sideways axis will do.
    if (x == Vec3()) x = AnyPerpendicular(z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat RotationBetween(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // Opposite directions leave no axis in the cross product, so this makes a half turn about any
    // perpendicular.
    if (cosine < -kAlmostOne) return glm::angleAxis(kPi, AnyPerpendicular(a));
    // Normalizing halves the angle: at 90 degrees both parts have length 1 and become 0.707, the
    // cosine and sine of 45.
    return glm::normalize(Quat(1.0f + cosine, glm::cross(a, b)));
}

Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat Nlerp(const Quat& from, const Quat& to, float t) {
    // A quaternion and its negative are the same rotation; flipping takes the shorter way.
    return glm::normalize(Lerp(from, glm::dot(from, to) < 0.0f ? -to : to, t));
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scales first, then rotates, then moves.
    return {Vec4(axes[0] * scale.x, 0.0f), Vec4(axes[1] * scale.y, 0.0f), Vec4(axes[2] * scale.z, 0.0f),
            Vec4(position, 1.0f)};
}

}  // namespace engine
