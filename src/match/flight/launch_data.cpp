/*
 * Works out where the ball is during a planned flight, where it is best met and how hard it was
 * hit. Positions are computed on demand from the start, the initial velocity and gravity, so the
 * start must be set first. SetInfo takes the landing as the meeting point, and
 * CalculateClosestPointTime then moves it toward a given point.
 */
#include "match/flight/launch_data.h"

#include "match/court/court.h"

namespace Volley {
namespace {

constexpr float kOutOfBoundsMargin = 0.2f;
constexpr float kStrongSpeed = 11.0f;
constexpr float kSmashSpeed = 15.0f;

// A player covers a horizontal gap more easily than a vertical one.
float WeightedDistance(Vec3 a, Vec3 b) { return glm::length((a - b) * Vec3(0.5f, 1.0f, 0.5f)); }

}  // namespace

void LaunchData::SetInfo(Vec3 start, Vec3 end, Handle<CourtSide> side, Handle<VolleyCharacter> player,
                         LaunchType launchType, bool straight, Timing grade) {
    startPosition = start;
    endPosition = optimalTimingPosition = end;
    originSide = side;
    originPlayer = player;
    type = launchType;
    smashTrajectory = straight;
    timing = grade;
    isOutOfBounds = !Court::Instance()->IsInCourtBounds(end, kOutOfBoundsMargin);
}

FlightPath LaunchData::GetPath() const {
    FlightPath path;
    // Both ends are sampled, so 30 segments need 31 points.
    for (int sample = 0; sample <= kPathSegments; ++sample) path[sample] = OnArc(SampleTime(sample));
    return path;
}

float LaunchData::CalculateClosestPointTime(Vec3 point) {
    optimalTimingPosition = endPosition;
    optimalTimingTime = timeToTarget;
    for (int sample = kPathSegments - 1; sample >= 0; --sample) {
        const float time = SampleTime(sample);
        const Vec3 position = smashTrajectory ? startPosition + initialVelocity * time : OnArc(time);
        // Stops at the first earlier sample that is no nearer, so a tie keeps the later one. In
        // this measure 2 m across weighs as much as 1 m of height.
        if (WeightedDistance(point, position) >= WeightedDistance(point, optimalTimingPosition)) break;
        optimalTimingPosition = position;
        optimalTimingTime = time;
    }
    return optimalTimingTime;
}

HitType LaunchData::GetHitType() const {
    const float speed = glm::length(initialVelocity);
    // Both limits are exclusive: exactly 15 is Strong, and exactly 11 is Normal.
    if (speed > kSmashSpeed) return HitType::Smash;
    return speed > kStrongSpeed ? HitType::Strong : HitType::Normal;
}

Vec3 LaunchData::OnArc(float time) const {
    return startPosition + initialVelocity * time + kUp * (0.5f * gravity * time * time);
}

}  // namespace Volley
