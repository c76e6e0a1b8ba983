#pragma once

#include <memory>

#include "engine/render/bitmap.h"

namespace engine {

// The window in pixels, and the bottom left corner of the Screen within it. The rest is side bars.
struct WindowArea {
    int width = 0;
    int height = 0;
    int screenLeft = 0;
    int screenBottom = 0;
};

// Draws the running engine into the window. An OpenGL ES 3.0 context must be current for all of its
// life; the window needs neither depth nor multisampling. At most one exists at a time.
class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();

    // Cameras with a target, then the main camera, then the overlays.
    void Draw(const WindowArea& window);
    // The whole window as last drawn; call it before the buffers are swapped.
    Bitmap ReadBack() const;

    class Device;

private:
    std::unique_ptr<Device> device_;
};

}  // namespace engine
