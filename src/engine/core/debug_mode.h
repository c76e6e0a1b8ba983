#pragma once

// Whether this run is the makers' build, with the debug menu, the cheat keys and the frame-rate text.
namespace engine::DebugMode {

bool IsOn();
void Set(bool on);

}  // namespace engine::DebugMode
