#pragma once

#include <array>
#include <string_view>

namespace Volley {

// A player's stats are integers in this order.
enum class StatType { Power, Speed, Stamina, Blocking, Service };

inline constexpr int kStatCount = 5;
inline constexpr std::array<std::string_view, kStatCount> kStatNames{"Power", "Speed", "Stamina", "Blocking",
                                                                     "Service"};

constexpr std::string_view NameOf(StatType stat) { return kStatNames.at(static_cast<size_t>(stat)); }

}  // namespace Volley
