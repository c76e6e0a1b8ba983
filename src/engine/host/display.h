#pragma once

#include <memory>

#include "engine/host/viewport.h"
#include "engine/host/window.h"
#include "engine/render/frame_renderer.h"

namespace engine {

// Gives the Screen the part of a window of this size that the game fills.
void FitScreenTo(PixelSize window);

// Rasterises the pictures and letters of the overlays that are up now. It needs no window.
void PrepareOverlays();

// A window and the renderer that draws the running engine into it.
class Display {
public:
    explicit Display(std::unique_ptr<Window> window) : window_(std::move(window)) {}

    Window& Surface() { return *window_; }

    // Draws the current frame and shows it.
    void Show();

    // Draws the current frame and returns it, bars included.
    Bitmap Capture();

    void Draw();

private:
    std::unique_ptr<Window> window_;
    FrameRenderer renderer_;
};

}  // namespace engine
