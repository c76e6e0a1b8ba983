/*
 * Fits the Screen to the window's shape and draws frames centred in the window, to be shown or
 * read back. Draw takes its offsets from the size that the Screen has at that moment, so a new
 * window size needs FitScreenTo first.
 */
#include "engine/host/display.h"

#include "engine/render/bitmap.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace engine {

void FitScreenTo(PixelSize window) {
    const auto [width, height] = FitViewport(window).size;
    Screen::Set(width, height);
}

void PrepareOverlays() {
    Canvas::SettleAll();
    // The overlays are built only for what building them prepares; the list itself is thrown away.
    DrawList unused;
    for (Canvas* canvas : Canvas::InDrawOrder()) canvas->BuildOverlay(unused);
}

void Display::Show() {
    Draw();
    window_->Present();
}

Bitmap Display::Capture() {
    Draw();
    return renderer_.ReadBack();
}

void Display::Draw() {
    const PixelSize size = window_->Size();
    renderer_.Draw({size.width, size.height, (size.width - Screen::Width()) / 2, (size.height - Screen::Height()) / 2});
}

}  // namespace engine
