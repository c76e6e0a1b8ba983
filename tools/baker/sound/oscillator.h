#pragma once

#include "noise.h"
#include "recipe.h"
#include "stereo.h"

namespace baker {

// The layer's bare wave at `hz`, with its bend, slide, vibrato and modulator.
Mono Oscillate(const Layer& layer, float hz, std::size_t frames, Noise& noise);

}  // namespace baker
