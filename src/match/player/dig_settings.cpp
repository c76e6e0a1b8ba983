/*
 * Starts from the struct's defaults and hands each distance to the node's reader under the key of
 * its own name.
 */
#include "match/player/dig_settings.h"

#include "engine/core/data_node.h"

namespace Volley {

DigSettings DigSettings::Read(const engine::DataNode& node) {
    DigSettings settings;
    node.Read("lowDigDistance", settings.lowDigDistance);
    node.Read("highDigDistance", settings.highDigDistance);
    node.Read("digMaxTravelDistance", settings.digMaxTravelDistance);
    return settings;
}

}  // namespace Volley
