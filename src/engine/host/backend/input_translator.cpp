/*
 * Turns SDL events into calls on InputFeed, with positions converted to screen pixels on the way.
 * finger_ holds the touch that acts as the pointer: while it is set, the mouse's buttons and
 * motion and other fingers are ignored, until that finger lifts or the pointer is cancelled. Mouse
 * points and touch fractions both end in FromWindowFraction, so they share one mapping.
 */
#include "engine/host/backend/input_translator.h"

#include "engine/host/viewport.h"
#include "engine/input/input_feed.h"

namespace engine {
namespace {

void TranslateKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    // SDL calls this key "Keypad Enter", so it is matched by code to count as the ordinary Enter.
    // Other keys go by SDL's name for them, and a name without a Key is dropped.
    const std::optional<Key> key = code == SDLK_KP_ENTER ? Key::Enter : KeyFromName(SDL_GetKeyName(code));
    if (!key) return;
    if (event.repeat) {
        InputFeed::RepeatKey(*key);
    } else {
        InputFeed::PressKey(*key);
    }
}

}  // namespace

void InputTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return TranslateMouseButton(event.button);
        case SDL_MOUSEMOTION:
            if (!finger_) InputFeed::Move(FromWindowPoint(event.motion.x, event.motion.y));
            return;
        case SDL_MOUSEWHEEL: return InputFeed::Wheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return TranslateFinger(event.tfinger);
        case SDL_KEYDOWN: return TranslateKey(event.key);
        case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
        default: return;
    }
}

void InputTranslator::CancelPointer() {
    // With the finger forgotten, its later motion and lift match nothing, and the next finger down
    // becomes the pointer.
    finger_.reset();
    InputFeed::Cancel();
}

void InputTranslator::TranslateMouseButton(const SDL_MouseButtonEvent& event) const {
    if (event.button != SDL_BUTTON_LEFT || finger_) return;
    const Vec2 position = FromWindowPoint(event.x, event.y);
    if (event.state == SDL_PRESSED) {
        InputFeed::Press(position);
    } else {
        InputFeed::Release(position);
    }
}

void InputTranslator::TranslateFinger(const SDL_TouchFingerEvent& event) {
    // A laptop's touchpad reports fingers too, but it already moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Vec2 position = FromWindowFraction({event.x, event.y});
    // An empty finger_ equals no id, so motion and lifts are ignored while no finger is held.
    if (event.type == SDL_FINGERDOWN && !finger_) {
        finger_ = event.fingerId;
        InputFeed::Press(position);
    } else if (event.type == SDL_FINGERMOTION && finger_ == event.fingerId) {
        InputFeed::Move(position);
    } else if (event.type == SDL_FINGERUP && finger_ == event.fingerId) {
        finger_.reset();
        InputFeed::Release(position);
    }
}

// On a dense screen a point is more than one pixel.
Vec2 InputTranslator::FromWindowPoint(int x, int y) const {
    PixelSize points;
    SDL_GetWindowSize(window_, &points.width, &points.height);
    // The half aims at the middle of a point: in a window 100 points wide, x 0 gives 0.005 and x
    // 99 gives 0.995. As a fraction it holds for pixels too.
    return FromWindowFraction((Vec2(x, y) + 0.5f) / Vec2(points.width, points.height));
}

Vec2 InputTranslator::FromWindowFraction(Vec2 fromTopLeft) const {
    PixelSize pixels;
    SDL_GL_GetDrawableSize(window_, &pixels.width, &pixels.height);
    return ScreenPointAt(fromTopLeft, pixels);
}

}  // namespace engine
