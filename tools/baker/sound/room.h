#pragma once

#include "stereo.h"

namespace baker {

// The reverberation alone of `dry`, in a room where sound dies away in `seconds`. It is that much longer.
Stereo Reverberate(Stereo dry, float seconds);

}  // namespace baker
