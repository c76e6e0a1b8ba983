/*
 * Keeps a set of ignored layers for each of 32 layers. Because the ignored ones are stored, the
 * zeroed array means that everything collides until Set says otherwise.
 */
#pragma once

#include <array>

#include "engine/scene/layer_mask.h"

namespace engine {

// Which layers collide with which; always symmetric.
class LayerMatrix {
public:
    LayerMask MetBy(int layer) const { return {~ignored_[Slot(layer)]}; }

    void Set(int a, int b, bool collide) {
        SetOneWay(a, b, collide);
        SetOneWay(b, a, collide);
    }

private:
    static constexpr unsigned kLayerCount = 32;

    // Wraps any int into the array: 33 becomes 1, and -1 becomes 31 by way of unsigned.
    static unsigned Slot(int layer) { return static_cast<unsigned>(layer) % kLayerCount; }

    void SetOneWay(int from, int to, bool collide) {
        uint32_t& ignored = ignored_[Slot(from)];
        const uint32_t bit = LayerMask::Of(to).bits;
        ignored = collide ? ignored & ~bit : ignored | bit;
    }

    std::array<uint32_t, kLayerCount> ignored_{};
};

}  // namespace engine
