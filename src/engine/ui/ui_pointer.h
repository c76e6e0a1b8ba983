#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Object;
}

// Hands the pointer to the listeners on screen canvases. Positions are in pixels from the screen's bottom left.
namespace engine::UiPointer {

// While it is off no listener hears of the pointer, and a press in progress is cancelled. Input is unaffected.
bool IsEnabled();
void SetEnabled(bool enabled);

// The object whose graphic catches the pointer there: the one drawn last.
Handle<Object> HitAt(Vec2 position);
// The object whose press listeners a press there would reach now, if any.
Handle<Object> PressTargetAt(Vec2 position);
// Whether this frame's press has landed on the view, and not on something that covers it.
bool PressedOn(const Object& view);
// Whether a graphic caught the latest press.
bool PressWasCaught();

// The engine's call, once a frame.
void Dispatch();

}  // namespace engine::UiPointer
