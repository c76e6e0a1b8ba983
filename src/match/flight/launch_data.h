#pragma once

#include <array>
#include <memory>

#include "kit/enums/hit_type.h"
#include "kit/enums/launch_type.h"
#include "kit/enums/timing.h"
#include "kit/prelude.h"

namespace Volley {

class CourtSide;
class VolleyCharacter;

inline constexpr int kPathSegments = 30;
using FlightPath = std::array<Vec3, kPathSegments + 1>;

// One flight of the ball, planned before it moves. Times are seconds since its start.
struct LaunchData {
    LaunchData(Vec3 velocity, float flightTime, float angle, float flightGravity)
        : initialVelocity(velocity), timeToTarget(flightTime), launchAngle(angle), gravity(flightGravity) {}

    Vec3 initialVelocity;
    float timeToTarget = 0.0f;
    float launchAngle = 0.0f;  // degrees from straight up
    Vec3 startPosition;
    Vec3 endPosition;
    Handle<CourtSide> originSide;
    Handle<VolleyCharacter> originPlayer;
    double startTime = 0.0;        // game time at which the ball began to move, after any hit stop
    bool smashTrajectory = false;  // a straight line at constant speed
    Vec3 optimalTimingPosition;    // where, and when, the next player should meet the ball
    float optimalTimingTime = 1.0f;
    LaunchType type = LaunchType::Receive;
    Timing timing = Timing::Perfect;
    bool isSmash = false;
    bool isPerfect = false;  // a perfectly timed serve
    bool isOutOfBounds = false;
    float gravity = -9.81f;

    void SetInfo(Vec3 start, Vec3 end, Handle<CourtSide> side, Handle<VolleyCharacter> player, LaunchType launchType,
                 bool straight, Timing grade);

    // Both ignore smashTrajectory. The highest point is the one at half the flight time.
    FlightPath GetPath() const;
    Vec3 GetHighestPoint() const { return OnArc(0.5f * timeToTarget); }

    // Finds the sample of the flight that is nearest `point`, searching back from the landing, and makes it the
    // optimal timing position and time.
    float CalculateClosestPointTime(Vec3 point);

    HitType GetHitType() const;

    // Game seconds since the ball began to move.
    float Elapsed() const { return static_cast<float>(Time::Now() - startTime); }

private:
    Vec3 OnArc(float time) const;
    float SampleTime(int sample) const { return static_cast<float>(sample) / kPathSegments * timeToTarget; }
};

// The ball, the referee, the sides and the timing ring all hold, and annotate, the same record.
using LaunchPtr = std::shared_ptr<LaunchData>;

}  // namespace Volley
