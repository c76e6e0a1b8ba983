#pragma once

#include <vector>

#include "progression/cards/item_config.h"

struct ChestConfig;

// What came out of a chest.
struct ChestLoot {
    struct Loot {
        int Amount = 0;
        const ItemConfig* Config = nullptr;
    };

    const ChestConfig* Config = nullptr;  // None for a card bought in the shop.
    std::vector<Loot> Loots;
};
