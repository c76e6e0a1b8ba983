#pragma once

#include <cstdlib>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"

// Draws the running engine as it stands, at the Screen's size, off screen. The context and its compiled
// shaders are kept from one call to the next while a Screenshots lives.
class Screenshots {
public:
    Screenshots();
    ~Screenshots();

    engine::Bitmap Take();
    // Also saves it as <name>.png, when the environment variable SANDSPIKE_SHOTS names a folder.
    engine::Bitmap Take(const std::string& name);
    static void Keep(const engine::Bitmap& picture, const std::string& name);

private:
    struct Display;
    std::unique_ptr<Display> display_;
};

// A running engine that can be looked at. Any other fixture can hold a Screenshots too.
class DrawingTest : public EngineTest {
protected:
    Screenshots shots;
};

// Matches a pixel whose red, green and blue are each within `tolerance` (of 255) of a colour's.
MATCHER_P2(LooksLike, color, tolerance, "") {
    const engine::Rgba8 expected = color;
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <=
           tolerance;
}

namespace engine {

inline void PrintTo(Rgba8 pixel, std::ostream* out) {
    *out << "rgba(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ")";
}

}  // namespace engine
