#pragma once

#include <array>

namespace Volley {

// The kinds of card. Each of the team's two characters wears one card of each.
enum class CardClass { Character, Hat, Outfit, Workout };

inline constexpr std::array kCardClasses{CardClass::Character, CardClass::Hat, CardClass::Outfit, CardClass::Workout};
inline constexpr int kCharacterSlots = 2;

struct CardClassNames {
    const char* singular;
    const char* pluralTerm;
    const char* qualified;  // Part of the keys under which selections are stored.
};

constexpr CardClassNames NamesOf(CardClass cardClass) {
    switch (cardClass) {
        case CardClass::Character: return {"Character", "Equipment/characters", "Volley.CharacterCardConfig"};
        case CardClass::Hat: return {"Hat", "Equipment/hats", "Volley.HatCardConfig"};
        case CardClass::Outfit: return {"Outfit", "Equipment/outfits", "Volley.OutfitCardConfig"};
        case CardClass::Workout: return {"Workout", "Equipment/workouts", "Volley.WorkoutCardConfig"};
    }
    return {"", "", ""};
}

}  // namespace Volley
