/*
 * Holds the screen's size and safe area for the run; both forms of Set end in one that replaces
 * all three values together.
 */
#include "engine/render/screen.h"

#include "engine/core/assert.h"
#include "engine/core/run_static.h"

namespace engine::Screen {
namespace {

struct State {
    int width = 540;
    int height = 960;
    // Built from width and height, which must therefore be declared before it.
    Rect safeArea{{}, {width, height}};
};

RunStatic<State> state;

}  // namespace

int Width() { return state->width; }
int Height() { return state->height; }
Vec2 Size() { return {Width(), Height()}; }
float Aspect() { return Size().x / Size().y; }
Rect SafeArea() { return state->safeArea; }

void Set(int width, int height) { Set(width, height, {{}, {width, height}}); }

void Set(int width, int height, Rect safeArea) {
    // Aspect divides by the height, so zero is refused here.
    ENSURE(width > 0 && height > 0, "the screen needs a size");
    *state = {width, height, safeArea};
}

}  // namespace engine::Screen
