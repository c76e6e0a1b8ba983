#pragma once

#include "recipe.h"
#include "stereo.h"

namespace baker {

// Runs a two-pole filter over `samples`, its frequencies multiplied by `tuning`.
void ApplyFilter(Mono& samples, const Filter& filter, float tuning = 1.0f);

}  // namespace baker
