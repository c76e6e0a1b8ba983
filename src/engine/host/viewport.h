#pragma once

#include "engine/core/math.h"

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

inline constexpr PixelSize kDefaultWindowSize{540, 960};

// The part of a window that the game fills, in pixels from the window's bottom left.
struct Viewport {
    int x = 0;
    int y = 0;
    PixelSize size;

    bool operator==(const Viewport&) const = default;
};

// The game is laid out for shapes from 3:4 to 9:21; any other window gets bars on two sides.
Viewport FitViewport(PixelSize window);

// The screen pixel, from the viewport's bottom left, at a fraction of the window from its top left.
Vec2 ScreenPointAt(Vec2 windowFraction, PixelSize window);

// The default size, scaled down if it would not fit on a desktop this large.
PixelSize DefaultWindowSize(PixelSize desktop);

}  // namespace engine
