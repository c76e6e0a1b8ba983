/*
 * Opens a window with an OpenGL ES 3.0 context, on the desktop or offscreen, and keeps track of
 * what SDL reports about it. Backend owns the SDL objects and a few flags; ReadEvents empties
 * SDL's queue into it, and the queries on Window only read those flags, so they are no newer than
 * the last ReadEvents. Input goes on to the translator only while the window is in the foreground.
 * A failure to start is thrown as a StartupError.
 */
#include "engine/host/window.h"

#include <string_view>
#include <utility>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/host/backend/input_translator.h"
#include "engine/host/options.h"
#include "engine/input/input.h"
#include "engine/render/bitmap.h"

#ifdef __SANITIZE_ADDRESS__
// The GL driver holds some memory in its globals for good. Unloading it would make that look like a leak.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif

namespace engine {
namespace {

constexpr PixelSize kSmallestWindow{180, 320};
constexpr const char* kNoDisplay =
    "no display found (is DISPLAY or WAYLAND_DISPLAY set?); build/playtest plays the game without one";

class Video {
public:
    // A null driver leaves the choice to SDL.
    Video(const char* driver, const char* failure) {
        // These hints have to be set before video starts. Without them SDL would install its own
        // handlers for SIGINT and SIGTERM, and would turn touches into mouse events and the
        // reverse, so that one press could arrive as both.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // By default SDL asks an X11 window manager to suspend compositing for its window.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Only the override priority beats an SDL_VIDEODRIVER set in the environment.
        if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // The hint is global, so it is put back for whatever starts video next, even when this
        // start failed.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!started) throw StartupError(failure);
    }
    // A copy would quit the subsystem once more than it was started.
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Where Wayland has nowhere to look, merely trying it complains on the terminal.
const char* DriversToTry() {
    const bool leaveToSdl =
        SDL_getenv("SDL_VIDEODRIVER") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("XDG_RUNTIME_DIR");
    // SDL tries the names of such a list in order.
    return leaveToSdl ? nullptr : "x11,kmsdrm";
}

// Without a display SDL falls back on one of these in silence.
bool IsInvisibleDriver(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

PixelSize SizeForDesktop() {
    SDL_Rect desktop;
    // The usable bounds leave out what the desktop keeps for panels and docks.
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kDefaultWindowSize;
    return DefaultWindowSize({desktop.w, desktop.h});
}

void RequestGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The renderer brings its own depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

struct Window::Backend {
    Backend(const char* driver, const char* failure) : video(driver, failure) {}

    void Create(const std::string& title, PixelSize size, Uint32 flags) {
        // SDL applies these attributes to windows and contexts made afterwards, so they come
        // first.
        RequestGles3();
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                      size.height, SDL_WINDOW_OPENGL | flags));
        // Without a window the context stays null too, so the one check below covers both
        // failures.
        if (window) context.reset(SDL_GL_CreateContext(window.get()));
        if (!context) throw StartupError(fmt::format("cannot start OpenGL ES 3.0: {}", SDL_GetError()));
        input = InputTranslator(window.get());
    }

    void OnWindowEvent(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED: minimised = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: minimised = false; break;
            case SDL_WINDOWEVENT_FOCUS_LOST: focusLost = true; break;
            // Focus also ends the minimised state, so a window that returns without a restore
            // event does not stay in the background.
            case SDL_WINDOWEVENT_FOCUS_GAINED: focusLost = minimised = false; break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: redrawRequested = true; break;
            default: break;
        }
        // OnEvent passes on no input in the background, so a press still held would never see its
        // release.
        if (InBackground()) input.CancelPointer();
    }

    void OnEvent(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            closeRequested = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            // Window events are handled in the background as well; they are what brings the window
            // out of it.
            OnWindowEvent(event.window);
        } else if (!InBackground()) {
            input.Translate(event);
        }
    }

    bool InBackground() const { return minimised || focusLost; }

    // Members are destroyed in reverse order, so the context goes before its window, and video
    // shuts down after both.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    InputTranslator input{nullptr};
    bool minimised = false;
    bool focusLost = false;
    bool redrawRequested = false;
    bool closeRequested = false;
};

Window::Window(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {}

// Defined here because the unique_ptr can delete a Backend only where that type is complete.
Window::~Window() = default;

std::unique_ptr<Window> Window::Open(const std::string& title, PixelSize size) {
    auto backend = std::make_unique<Backend>(DriversToTry(), kNoDisplay);
    if (IsInvisibleDriver(SDL_GetCurrentVideoDriver())) throw StartupError(kNoDisplay);
    // A size of 0x0 asks for the default. Measuring the desktop needs video running, which the
    // Backend made above has seen to.
    backend->Create(title, size == PixelSize{} ? SizeForDesktop() : size,
                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(backend->window.get(), kSmallestWindow.width, kSmallestWindow.height);
    // Where the driver refuses, the frame pacer alone keeps the rate.
    SDL_GL_SetSwapInterval(1);
    return std::unique_ptr<Window>(new Window(std::move(backend)));
}

std::unique_ptr<Window> Window::OpenOffscreen(PixelSize size) {
    auto backend = std::make_unique<Backend>("offscreen", "this SDL cannot draw offscreen");
    backend->Create("", size, SDL_WINDOW_HIDDEN);
    return std::unique_ptr<Window>(new Window(std::move(backend)));
}

PixelSize Window::Size() const {
    PixelSize size;
    // This is in pixels, which on a dense screen are more than the points that the window was
    // created with.
    SDL_GL_GetDrawableSize(backend_->window.get(), &size.width, &size.height);
    return size;
}

void Window::SetIcon(Bitmap icon) {
    constexpr int kPixelBytes = sizeof(Rgba8);
    // The surface borrows the icon's pixels without copying them. SDL_SetWindowIcon makes its own
    // copy, so the icon need only last until the surface is freed, which leaves the pixels alone.
    SDL_Surface* const surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.Pixels().data(), icon.Width(), icon.Height(), kPixelBytes * 8,
                                           icon.Width() * kPixelBytes, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(backend_->window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::ReadEvents() {
    // SDL sends typed text only while its text input is on. The two states are compared first, so
    // it is switched only on a change.
    if (Input::IsTextEntryActive() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        Input::IsTextEntryActive() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) backend_->OnEvent(event);
}

void Window::WaitForEvents(std::chrono::milliseconds timeout) {
    // With null for the event, SDL leaves it in the queue, where the next ReadEvents finds it.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(timeout.count()));
}

bool Window::IsInBackground() const { return backend_->InBackground(); }

bool Window::IsCloseRequested() const { return backend_->closeRequested; }

// Taking the request clears it, so several exposures or resizes since the last call lead to one
// redraw.
bool Window::TakeRedrawRequest() { return std::exchange(backend_->redrawRequested, false); }

void Window::Present() { SDL_GL_SwapWindow(backend_->window.get()); }

}  // namespace engine
