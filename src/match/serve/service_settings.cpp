/*
 * Loads the serve's tuning values and turns two facts of a serve into results: how well a swipe
 * was timed, and how strongly gravity pulls on the ball.
 */
#include "match/serve/service_settings.h"

#include "engine/core/data_node.h"

namespace Volley {
namespace {

constexpr float kRounding = 1e-6f;  // seconds; keeps the very edge of a window inside it

}  // namespace

ServiceSettings ServiceSettings::Read(const DataNode& node) {
    ServiceSettings settings;
    // These three have no usable default in the struct. With an air time of 0, for example, each
    // toss would be taken again on its first frame.
    settings.serviceHeight = node["serviceHeight"].As<Vec2>();
    settings.serviceZRange = node["serviceZRange"].As<Vec2>();
    settings.serviceAirTime = node["serviceAirTime"].As<float>();
    node.Read("servicePerfectHeight", settings.servicePerfectHeight);
    node.Read("serviceBadHeight", settings.serviceBadHeight);
    node.Read("perfectServiceMinZ", settings.perfectServiceMinZ);
    node.Read("servicePerfectTime", settings.servicePerfectTime);
    node.Read("servicePerfectWindow", settings.servicePerfectWindow);
    node.Read("serviceGoodWindow", settings.serviceGoodWindow);
    node.Read("serviceStartingHeight", settings.serviceStartingHeight);
    node.Read("serviceMinimumHeight", settings.serviceMinimumHeight);
    node.Read("swipeLaunchUpForce", settings.swipeLaunchUpForce);
    node.Read("tapLaunchUpForce", settings.tapLaunchUpForce);
    node.Read("serveHelpDelay", settings.serveHelpDelay);
    node.Read("timeOutTime", settings.timeOutTime);
    node.Read("timeOutTimeShowRemaining", settings.timeOutTimeShowRemaining);
    node.Read("maxGravityModifier", settings.maxGravityModifier);
    node.Read("badTimingMultiplier", settings.badTimingMultiplier);
    node.Read("gravityServiceCap", settings.gravityServiceCap);
    return settings;
}

Timing ServiceSettings::GradeToss(float airTime) const {
    const float error = std::abs(airTime - servicePerfectTime) - kRounding;
    if (error <= servicePerfectWindow) return Timing::Perfect;
    if (error <= serviceGoodWindow) return Timing::Good;
    return airTime > servicePerfectTime ? Timing::Bad_Late : Timing::Bad_Early;
}

// The level is capped before bad timing scales it, so levels beyond the cap do not soften a bad
// swipe. With the defaults, level 20 gives a share of 0.4 and a factor of 1.332; badly timed it
// counts as 10 and gives 1.166. Level 80 badly timed counts as 25, not 40.
float ServiceSettings::GetSpeedModifier(int serviceLevel, bool goodTiming) const {
    int level = std::min(serviceLevel, gravityServiceCap);
    if (!goodTiming) level = RoundToInt(badTimingMultiplier * static_cast<float>(level));
    const float share = InverseLerp(0.0f, static_cast<float>(gravityServiceCap), static_cast<float>(level));
    const float factor = Lerp(1.0f, maxGravityModifier, share);
    Log::Info("Speed modifier : {}", factor);
    return factor;
}

}  // namespace Volley
