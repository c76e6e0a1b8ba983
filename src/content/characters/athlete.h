#pragma once

#include <array>

#include "content/characters/athlete_rig.h"
#include "match/skins/character_colors_switchers.h"
#include "match/skins/character_skin.h"

struct AthleteSetup {
    // 0 or 1 within the team.
    int slot = 0;
    bool isEnemy = false;
    AthleteRole role = AthleteRole::Playing;
};

// Gives an object a model for every character, each with every hat and outfit, and the skin that chooses among them.
CharacterSkin& AddAthlete(Object& owner, const AthleteSetup& setup);

// What colours the kits of athletes made by AddAthlete, in a match and in the menu.
using AthletePair = std::array<Handle<CharacterSkin>, 2>;
InGameCharacterColorsSwitcher& AddTeamColors(Object& object, const AthletePair& allies, const AthletePair& enemies);
MenuCharactersColorSwitcher& AddMenuTeamColors(Object& object, const AthletePair& athletes);

// The six team colours.
const CharacterColors& TeamColors();
