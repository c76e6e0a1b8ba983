#pragma once

#include "kit/prelude.h"

namespace Volley {
class SoundManager;
}

namespace content {

// Adds the sound manager, with all that assets/sounds/catalogue.json names. Reads no sound file.
Volley::SoundManager& AddSoundManager(Object& owner);

}  // namespace content
