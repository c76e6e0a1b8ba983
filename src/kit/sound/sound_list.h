#pragma once

#include <vector>

#include "kit/sound/sound_manager.h"

namespace Volley {

// The variants of a sound that repeats. The list goes by its object's name, and its last entry is a spare.
class SoundList : public Component {
public:
    std::vector<SoundManager::SoundEffect> Sounds;
};

}  // namespace Volley
