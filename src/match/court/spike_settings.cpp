/*
 * Fills the attack settings from a data node, refusing powers that are not positive, and turns a
 * player's strength level into the power of a spike.
 */
#include "match/court/spike_settings.h"

#include "app/app.h"
#include "engine/core/data_node.h"

namespace Volley {

SpikeSettings SpikeSettings::Read(const DataNode& node) {
    SpikeSettings settings;
    settings.spikeZRange = node["spikeZRange"].As<Vec2>();
    settings.teammateSpikeDistanceRange = node["teammateSpikeDistanceRange"].As<Vec2>();
    settings.netSpikeDistanceRange = node["netSpikeDistanceRange"].As<Vec2>();
    node.Read("spikePower", settings.spikePower);
    node.Read("spikeDistanceThreshold", settings.spikeDistanceThreshold);
    node.Read("maxDistanceFromNetToSpike", settings.maxDistanceFromNetToSpike);
    node.Read("fastSpikeValue", settings.fastSpikeValue);
    node.Read("farBadTimingAdditionalHeight", settings.farBadTimingAdditionalHeight);
    node.Read("spikeBasePower", settings.spikeBasePower);
    node.Read("spikePowerIncreasePerLevel", settings.spikePowerIncreasePerLevel);
    node.Read("powerCap", settings.powerCap);
    // Both powers are checked, since GetSpikePower may start from either one.
    if (std::min(settings.spikePower, settings.spikeBasePower) <= 0.0f) node.Fail("a spike's power must be positive");
    return settings;
}

float SpikeSettings::GetSpikePower(int strengthLevel) const {
    if (!App::Instance()->StatsAdditionalEffectsEnabled) return spikePower;
    // The cap limits the level, not the power: with the defaults, level 10 gives 13.5 + 0.2 * 10 =
    // 15.5, while level 80 counts as 50 and gives 23.5.
    return spikeBasePower + spikePowerIncreasePerLevel * static_cast<float>(std::min(powerCap, strengthLevel));
}

}  // namespace Volley
