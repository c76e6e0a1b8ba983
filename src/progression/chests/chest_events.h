#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "progression/chests/chest_loot.h"

class LockedChest;

struct ChestEvents {
    // The loot has been given already. Whoever presents it calls the callback, which may be empty, when done.
    using LootEvent = Event<const std::vector<ChestLoot>&, const std::function<void()>&>;

    static inline LootEvent OnChestOpened;
    static inline LootEvent OnDealBought;
    static inline Event<> OnTimerChestsUpdated;

    // A chest gave the first copy of a card.
    static inline Event<> OnNewCardFound;
    static inline Event<> OnFreeChestCreated;
    // Every slot was full. The chest exists only for as long as a listener keeps it.
    static inline Event<std::shared_ptr<LockedChest>> OnChestDidNotFit;
};
