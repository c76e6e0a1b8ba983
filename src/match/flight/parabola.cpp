/*
 * Plans the velocity and duration of a flight from its start, its target and the height of its
 * apex. The CalculateLaunchData overloads both rely on Plan, which treats the climb and the fall
 * as two separate drops and adds their times. The GetPath overloads make such a plan, then sample
 * and draw it without keeping the record.
 */
#include "match/flight/parabola.h"

#include "engine/physics/physics.h"
#include "engine/render/debug_lines.h"

namespace Volley {
namespace {

constexpr float kShortestFlight = 0.1f;  // seconds; for a flight with no height to climb or fall
constexpr float kWeakestGravity = 0.01f;
constexpr float kNoDirection = 1e-15f;
constexpr Color kPathColor{0.0f, 1.0f, 0.0f, 1.0f};

FlightPath Trace(LaunchData& flight, Vec3 startPoint) {
    // Plan leaves the start position unset, and the samples are measured from it.
    flight.startPosition = startPoint;
    const FlightPath path = flight.GetPath();
    for (int i = 0; i < kPathSegments; ++i) DebugLines::Line(path[i], path[i + 1], kPathColor);
    return path;
}

}  // namespace

Parabola::Parabola(float apexHeight) : Parabola(apexHeight, Physics::Gravity().y) {}

void Parabola::UpdateValue(float apexHeight, float flightGravity) {
    height = apexHeight;
    gravity = flightGravity;
}

LaunchPtr Parabola::CalculateLaunchData(Vec3 startPoint, Vec3 endPoint) const {
    Log::Info("calculating launch data with gravity {} and height {}", gravity, height);
    return Plan(startPoint, endPoint);
}

LaunchPtr Parabola::CalculateLaunchData(Vec3 startPoint) const { return Plan(startPoint, m_target->Position()); }

FlightPath Parabola::GetPath(Vec3 startPoint, Vec3 endPoint) const {
    return Trace(*CalculateLaunchData(startPoint, endPoint), startPoint);
}

FlightPath Parabola::GetPath(Vec3 startPoint, Object& target) {
    // The target is kept, so later calls of CalculateLaunchData with only a start aim at it too.
    m_target = target;
    return Trace(*CalculateLaunchData(startPoint), startPoint);
}

float Parabola::GetLaunchAngle(Vec3 velocityXZ, Vec3 velocityY) {
    const Vec3 velocity = velocityXZ + velocityY;
    const float lengths = glm::length(velocityY) * glm::length(velocity);
    if (lengths < kNoDirection) return 0.0f;
    // Rounding can push the quotient just past 1, where acos would return NaN. Equal speeds across
    // and upward give 45 degrees.
    return glm::degrees(std::acos(std::clamp(glm::dot(velocityY, velocity) / lengths, -1.0f, 1.0f)));
}

// With height 4, gravity -18 and a target 1 m below the start, the climb is 4 and the fall 5. That
// takes about 0.67 + 0.75 = 1.41 s, with an upward speed of sqrt(2 * 18 * 4) = 12.
LaunchPtr Parabola::Plan(Vec3 startPoint, Vec3 endPoint) const {
    const float pull = std::max(-gravity, kWeakestGravity);
    const float climb = std::max(height, 0.0f);
    const float fall = std::abs(endPoint.y - startPoint.y - climb);
    const float exactTime = std::sqrt(2.0f * climb / pull) + std::sqrt(2.0f * fall / pull);
    // A level flight with no height takes no time by the formula, and the next line would divide
    // by zero.
    const float time = exactTime > 0.0f ? exactTime : kShortestFlight;
    const Vec3 across = Flat(endPoint - startPoint) / time;
    const Vec3 upward = kUp * std::sqrt(2.0f * pull * climb);
    return std::make_shared<LaunchData>(across + upward, time, GetLaunchAngle(across, upward), gravity);
}

}  // namespace Volley
