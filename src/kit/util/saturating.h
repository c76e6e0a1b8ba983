#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace VARNOKGameKit {

// The sum, stopping at the limits of int instead of wrapping.
constexpr int SaturatedSum(int64_t a, int64_t b) {
    return static_cast<int>(
        std::clamp<int64_t>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// What is held after a gain or a loss: never below zero, never wrapped.
constexpr int ChangedBalance(int held, int64_t change) { return std::max(0, SaturatedSum(held, change)); }

}  // namespace VARNOKGameKit
