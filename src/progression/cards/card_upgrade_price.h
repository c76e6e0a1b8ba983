#pragma once

#include <array>

#include "kit/util/useful_extensions.h"

namespace Volley {

// What the next upgrade costs, by the card's present power level.
struct CardUpgradePrice {
    static constexpr int kEntries = 15;

    std::array<int, kEntries> costs{};

    int GetUpgradePrice(int powerLevel) const { return UsefulExtensions::GetClamped(costs, powerLevel); }
};

using CardUpgradePriceInCards = CardUpgradePrice;
using CardUpgradePriceInGolds = CardUpgradePrice;

}  // namespace Volley
