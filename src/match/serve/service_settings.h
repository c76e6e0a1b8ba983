#pragma once

#include "kit/enums/timing.h"
#include "kit/prelude.h"

namespace engine {
class DataNode;
}

namespace Volley {

// Heights are of the apex above the ground, depths from the net, pairs a minimum and a maximum.
struct ServiceSettings {
    Vec2 serviceHeight;
    float servicePerfectHeight = 3.0f;
    float serviceBadHeight = 4.5f;
    Vec2 serviceZRange;
    float perfectServiceMinZ = 3.0f;

    // Seconds since the toss.
    float serviceAirTime = 0.0f;  // a toss that is not hit by then is taken again
    float servicePerfectTime = 0.6f;
    float servicePerfectWindow = 0.1f;
    float serviceGoodWindow = 0.3f;

    float serviceStartingHeight = 2.0f;  // a tossed ball leaves from here
    float serviceMinimumHeight = 2.0f;   // a timed serve's swing starts when the toss is down to here
    float swipeLaunchUpForce = 3.5f;
    float tapLaunchUpForce = 5.0f;

    float serveHelpDelay = 3.0f;
    float timeOutTime = 8.0f;
    float timeOutTimeShowRemaining = 5.0f;

    float maxGravityModifier = 1.83f;
    float badTimingMultiplier = 0.5f;
    int gravityServiceCap = 50;

    static ServiceSettings Read(const DataNode& node);

    // ServiceHeight and ServiceZ draw anew at each call.
    float ServiceHeight() const { return Random::Game().Range(serviceHeight.x, serviceHeight.y); }
    float ServiceZ() const { return Random::Game().Range(ServiceMinZ(), ServiceMaxZ()); }
    float ServiceMinZ() const { return serviceZRange.x; }
    float ServiceMaxZ() const { return serviceZRange.y; }
    float AirTime() const { return serviceAirTime; }
    float StartingHeight() const { return serviceStartingHeight; }
    float HelpDelay() const { return serveHelpDelay; }

    Timing GradeToss(float airTime) const;

    // The factor on the serve's gravity: under the same apex, more gravity is a faster ball.
    float GetSpeedModifier(int serviceLevel, bool goodTiming) const;
};

}  // namespace Volley
