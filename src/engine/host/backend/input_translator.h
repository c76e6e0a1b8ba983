#pragma once

#include <optional>

#include <SDL.h>

#include "engine/core/math.h"

namespace engine {

// Feeds SDL's mouse, touch and keyboard events to InputFeed. Only the first finger down counts.
class InputTranslator {
public:
    explicit InputTranslator(SDL_Window* window) : window_(window) {}

    void Translate(const SDL_Event& event);

    // The pointer's release will go to another application.
    void CancelPointer();

private:
    void TranslateMouseButton(const SDL_MouseButtonEvent& event) const;
    void TranslateFinger(const SDL_TouchFingerEvent& event);
    Vec2 FromWindowPoint(int x, int y) const;
    Vec2 FromWindowFraction(Vec2 fromTopLeft) const;

    SDL_Window* window_;
    std::optional<SDL_FingerID> finger_;
};

}  // namespace engine
