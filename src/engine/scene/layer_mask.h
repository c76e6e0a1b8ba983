#pragma once

#include <cstdint>

namespace engine {

// A set of the 32 layers that objects can be on.
struct LayerMask {
    uint32_t bits = 0;

    template <class... Layers>
    static constexpr LayerMask Of(Layers... layers) {
        return {(0u | ... | (1u << (static_cast<uint32_t>(layers) % 32)))};
    }
    static constexpr LayerMask All() { return {~0u}; }

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
};

}  // namespace engine
