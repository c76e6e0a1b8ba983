/*
 * Checks the default serve settings as plain calculations: the grade a toss gets for its air time,
 * and the speed modifier a stat gives with good or bad timing.
 */
#include "match/serve/service_settings.h"

#include "support/engine_test.h"

namespace Volley {
namespace {

TEST(ServiceSettingsTest, ATossIsGradedWithInclusiveWindows) {
    const std::pair<float, Timing> cases[] = {
        {0.25f, Timing::Bad_Early}, {0.3f, Timing::Good}, {0.49f, Timing::Good},     {0.5f, Timing::Perfect},
        {0.7f, Timing::Perfect},    {0.9f, Timing::Good}, {0.95f, Timing::Bad_Late},
    };
    for (const auto& [airTime, grade] : cases) EXPECT_EQ(ServiceSettings().GradeToss(airTime), grade) << airTime;
}

TEST(ServiceSettingsTest, BadTimingHalvesTheCappedStatRoundingToEven) {
    const ServiceSettings settings;
    EXPECT_EQ(settings.GetSpeedModifier(0, true), 1.0f);
    EXPECT_FLOAT_EQ(settings.GetSpeedModifier(90, true), 1.83f);
    // Half of 25 is 12.5, which rounds to the even 12. Below, 90 is first capped at 50, and half
    // of that is 25.
    EXPECT_EQ(settings.GetSpeedModifier(25, false), settings.GetSpeedModifier(12, true));
    EXPECT_EQ(settings.GetSpeedModifier(90, false), settings.GetSpeedModifier(25, true));
}

}  // namespace
}  // namespace Volley
