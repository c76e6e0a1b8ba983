#pragma once

#include "kit/prelude.h"

namespace VARNOKGameKit {

// A level's gold, growing by a factor with each level.
struct EconomySO {
    int goldRewardBase = 5;
    float goldRewardGrowth = 1.1f;
    float goldRewardFailDivider = 4.0f;

    int GetWinGoldRewardAtLevel(int level) const {
        return RoundToInt(static_cast<float>(goldRewardBase) *
                          std::pow(goldRewardGrowth, static_cast<float>(level - 1)));
    }
    int GetLooseGoldRewardAtLevel(int level) const {
        return RoundToInt(static_cast<float>(GetWinGoldRewardAtLevel(level)) / goldRewardFailDivider);
    }
};

}  // namespace VARNOKGameKit
