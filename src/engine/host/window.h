#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/host/viewport.h"

namespace engine {

class Bitmap;

// A surface to draw on, with an OpenGL ES 3.0 context that is current for as long as it lives. One at a time.
class Window {
public:
    // Both throw StartupError. An empty size takes the default.
    static std::unique_ptr<Window> Open(const std::string& title, PixelSize size);
    static std::unique_ptr<Window> OpenOffscreen(PixelSize size);

    ~Window();

    PixelSize Size() const;
    void SetIcon(Bitmap icon);

    // Hands the pointer and the keyboard to InputFeed and follows the window's state.
    void ReadEvents();
    void WaitForEvents(std::chrono::milliseconds timeout);

    // Minimised, or it has lost the focus.
    bool IsInBackground() const;
    bool IsCloseRequested() const;

    // True once after the desktop has lost or resized the picture.
    bool TakeRedrawRequest();

    void Present();

private:
    struct Backend;
    explicit Window(std::unique_ptr<Backend> backend);

    std::unique_ptr<Backend> backend_;
};

}  // namespace engine
