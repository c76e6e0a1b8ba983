/*
 * Keeps Tracked objects in a table of slots, where vacated slots form a free list and the latest
 * is reused first.
 */
#include "engine/core/handle.h"

#include <cstdlib>
#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr uint32_t kNoSlot = std::numeric_limits<uint32_t>::max();
constexpr uint32_t kSlotsPerGrowth = 4096;

uint32_t slotCount = 0;
uint32_t firstFreeSlot = kNoSlot;

}  // namespace

uint32_t Tracked::ClaimSlot() {
    if (firstFreeSlot != kNoSlot) return std::exchange(firstFreeSlot, slots_[firstFreeSlot].nextFree);
    if (slotCount % kSlotsPerGrowth == 0) {
        auto* const grown = static_cast<Slot*>(std::realloc(slots_, (slotCount + kSlotsPerGrowth) * sizeof(Slot)));
        ENSURE(grown, "out of memory");
        // The table may have moved, so ids hold a slot's index, not its address.
        slots_ = grown;
    }
    // Generations start at 1, because 0 marks an id that names nothing.
    slots_[slotCount] = {nullptr, 1, kNoSlot};
    return slotCount++;
}

Tracked::Tracked() {
    const uint32_t slot = ClaimSlot();
    slots_[slot].occupant = this;
    identity_ = {slot, slots_[slot].generation};
}

Tracked::~Tracked() {
    // After this, an id of generation 1 no longer matches the slot's 2, even with a new occupant.
    slots_[identity_.slot] = {nullptr, identity_.generation + 1, std::exchange(firstFreeSlot, identity_.slot)};
}

}  // namespace engine
