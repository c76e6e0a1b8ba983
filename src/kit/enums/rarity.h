/*
 * Defines the rarities and two lookups by their number, one for the name and one for the
 * localisation term.
 */
#pragma once

#include <array>
#include <string_view>

namespace Volley {

// The order is the index into both tables below, so a new value needs an entry in each and a
// higher count.
enum class Rarity { Common, Rare, Epic, Legendary, Character };

inline constexpr int kRarityCount = 5;
inline constexpr std::array<std::string_view, kRarityCount> kRarityNames{"Common", "Rare", "Epic", "Legendary",
                                                                         "Character"};

// The at() call checks the range, so a number outside the enum fails instead of reading past the
// table.
constexpr std::string_view NameOf(Rarity rarity) { return kRarityNames.at(static_cast<size_t>(rarity)); }

// The localisation term of its name.
constexpr const char* TermOf(Rarity rarity) {
    constexpr std::array kTerms{"common", "rare", "epic", "legendary", "character"};
    return kTerms.at(static_cast<size_t>(rarity));
}

}  // namespace Volley
