#pragma once

#include "recipe.h"
#include "stereo.h"

namespace baker {

// The finished sound, peaking at the recipe's level. A loop's end runs into its start without a seam;
// any other sound ends on silence.
Stereo MixDown(const Recipe& recipe);

}  // namespace baker
