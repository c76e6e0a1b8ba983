#pragma once

namespace engine {
class Object;
}

// The cheats, the debug menu, the frame-rate text and the debug lines of the makers' build.
void AddDebugTools(engine::Object& parent);

// The flight-path demo, beside the court of the match scene being built: space sends a sphere along its path.
void AddFlightPathDemo();
