/*
 * Checks the three curves by which the blocking stat sets the chance, the timing window and the
 * power of a block.
 */
#include "match/block/block_settings.h"

#include "support/engine_test.h"

namespace Volley {
namespace {

TEST(BlockSettingsTest, TheBlockingStatScalesChanceWindowAndPower) {
    const BlockSettings settings;
    // The chance falls by 0.05 per point above a gap of 5. It is capped at 1 but not at 0, so a
    // gap of 35 gives -0.5.
    for (const auto& [gap, chance] : {std::pair(-9, 1.0f), {5, 1.0f}, {15, 0.5f}, {25, 0.0f}, {35, -0.5f}}) {
        EXPECT_FLOAT_EQ(settings.GetFullBlockChance(gap), chance) << gap;
    }
    // One hundredth more per point, up to 1.5.
    for (const auto& [stat, window] : {std::pair(0, 1.0f), {25, 1.25f}, {80, 1.5f}}) {
        EXPECT_FLOAT_EQ(settings.GetBlockWindowModifier(stat), window) << stat;
    }
    for (const auto& [stat, power] : {std::pair(15, 13.0f), {22, 13.6f}, {80, 16.0f}}) {
        EXPECT_FLOAT_EQ(settings.GetBlockSpikePower(stat), power) << stat;
    }
}

}  // namespace
}  // namespace Volley
