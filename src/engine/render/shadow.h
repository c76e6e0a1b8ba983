#pragma once

namespace engine {

// How something shades the ground.
enum class Shadow {
    None,
    Moving,   // crisp, along the sunlight, drawn anew every frame
    Beneath,  // the same, but straight down, so that height can be read from it
    Still,    // soft and free from frame to frame; any change among still things paints them all again
};

}  // namespace engine
