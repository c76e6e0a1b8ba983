#pragma once

#include "match/flight/launch_data.h"

namespace Volley {

// Plans flights that climb to a given height and then fall onto a target. Every plan is finite: a flight that has
// neither a climb nor a fall crosses the distance in a moment, and a target above the apex is planned as if it lay
// as far beneath it.
class Parabola {
public:
    Parabola() = default;
    explicit Parabola(float apexHeight);  // under the world's gravity
    Parabola(float apexHeight, float flightGravity) : height(apexHeight), gravity(flightGravity) {}

    float height = 25.0f;  // of the apex above the start, not above the ground
    float gravity = -18.0f;
    Handle<Object> m_target;

    void UpdateValue(float apexHeight, float flightGravity);

    // The record has its velocity, time, angle and gravity; LaunchData::SetInfo gives it the rest.
    LaunchPtr CalculateLaunchData(Vec3 startPoint, Vec3 endPoint) const;
    LaunchPtr CalculateLaunchData(Vec3 startPoint) const;  // towards m_target

    // Both also draw the path as debug lines.
    FlightPath GetPath(Vec3 startPoint, Vec3 endPoint) const;
    FlightPath GetPath(Vec3 startPoint, Object& target);

    static float GetLaunchAngle(Vec3 velocityXZ, Vec3 velocityY);

private:
    LaunchPtr Plan(Vec3 startPoint, Vec3 endPoint) const;
};

}  // namespace Volley
