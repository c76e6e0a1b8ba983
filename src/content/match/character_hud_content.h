#pragma once

#include "match/character_hud/active_circle.h"
#include "match/character_hud/character_hud.h"

// Both are made as children of a player; the HUD leaves it when it is created.
CharacterHUD& AddCharacterHud(Object& player);
ActiveCircle& AddActiveCircle(Object& player);
