#pragma once

#include "engine/core/event.h"

namespace services {

enum class HapticPreset { Selection, Success, Failure, LightImpact, MediumImpact };

namespace Haptics {

// Looks for a device that can rumble; until then, and without one, presets are felt by nobody.
void OpenDevice();

void Play(HapticPreset preset);

engine::Event<HapticPreset>& OnPlayed();

}  // namespace Haptics
}  // namespace services
