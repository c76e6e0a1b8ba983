#pragma once

namespace Volley {

// The grade of a touch or a serve.
enum class Timing { Perfect, Good, Bad_Early, Bad_Late, Miss };

constexpr bool IsGood(Timing timing) { return timing == Timing::Perfect || timing == Timing::Good; }

}  // namespace Volley
