#pragma once

namespace engine {
class DataNode;
}

namespace Volley {

// Metres between a player and the point that it was sent to.
struct DigSettings {
    float lowDigDistance = 0.5f;    // beyond this a dig is a dive
    float highDigDistance = 1.75f;  // beyond this a touch is a dig
    float digMaxTravelDistance = 3.0f;

    static DigSettings Read(const engine::DataNode& node);
};

}  // namespace Volley
