/*
 * Renders the current frame to a bitmap through an offscreen window that is opened at the first
 * shot and reused.
 */
#include "support/drawing_test.h"

#include "engine/host/window.h"

using namespace engine;

struct Screenshots::Display {
    PixelSize size{Screen::Width(), Screen::Height()};
    std::unique_ptr<Window> window = Window::OpenOffscreen(size);
    FrameRenderer renderer;
};

Screenshots::Screenshots() = default;

// Defined here because the unique_ptr needs the complete Display to delete it.
Screenshots::~Screenshots() = default;

Bitmap Screenshots::Take() {
    if (!display_) display_ = std::make_unique<Display>();
    // The window keeps the size it was opened with, so a later change of screen size cannot be
    // followed.
    ENSURE((display_->size == PixelSize{Screen::Width(), Screen::Height()}),
           "set the screen's size before the first shot");
    display_->renderer.Draw({Screen::Width(), Screen::Height()});
    return display_->renderer.ReadBack();
}

Bitmap Screenshots::Take(const std::string& name) {
    Bitmap picture = Take();
    Keep(picture, name);
    return picture;
}

void Screenshots::Keep(const Bitmap& picture, const std::string& name) {
    if (const char* folder = std::getenv("SANDSPIKE_SHOTS")) {
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(picture.SavePng(std::filesystem::path(folder) / (name + ".png")));
    }
}
