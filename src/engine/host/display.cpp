#include "engine/host/display.h"

#include "engine/render/bitmap.h"
#include "engine/render/screen.h"

namespace engine {

void FitScreenTo(PixelSize window) {
    const auto [width, height] = FitViewport(window).size;
    Screen::Set(width, height);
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
