#pragma once

#include "noise.h"
#include "recipe.h"
#include "stereo.h"

namespace baker {

// One note of an instrument, from its first frame until it has died away, with a peak of 1.
Stereo Voice(const Instrument& instrument, const Note& note, float detune, Noise& noise);

}  // namespace baker
