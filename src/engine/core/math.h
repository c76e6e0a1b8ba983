#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z away from the camera. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// t is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Where value lies between from and to, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

// Rounds half to even, and stops at the limits of int.
int RoundToInt(double value);

float MoveTowards(float current, float target, float maxStep);
// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);

// The unit vector, or zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    constexpr float kShortest = 1e-5f;
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : glm::vec<N, float>(0.0f);
}

// The point on the ground beneath a point, or the horizontal part of a direction.
constexpr Vec3 Flat(const Vec3& vector) { return {vector.x, 0.0f, vector.z}; }

// Rolls about z, then pitches about x (positive looks down), then yaws about y (positive turns right).
Quat Euler(const Vec3& degrees);
// The inverse of Euler, each angle in -180..180.
Vec3 EulerAngles(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
// Turns kForward onto `forward`; no rotation for a zero direction.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
// The shortest rotation that turns one direction onto another.
Quat RotationBetween(const Vec3& from, const Vec3& to);
// Both take the short way round, with t clamped to 0..1. Nlerp is the cheaper, linear one.
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat Nlerp(const Quat& from, const Quat& to, float t);

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

// An axis-aligned rectangle. Its edges count as inside.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 point) const { return glm::clamp(point, min, max) == point; }
    bool operator==(const Rect&) const = default;
};

// An axis-aligned box. Its faces count as inside.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    bool Contains(const Vec3& point) const { return glm::clamp(point, min, max) == point; }
};

}  // namespace engine
