#pragma once

#include "match/player/volley_character.h"

// One player of a side, as a child of the side's object. Slot 0 plays at the front and slot 1 at the back.
VolleyCharacter& AddPlayer(Object& sideRoot, Side side, int slot);
