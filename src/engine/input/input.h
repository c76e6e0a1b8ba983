#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/input/key.h"

// What the player does in this frame. There is one pointer: the first finger down, or the mouse's left button.
// Positions are in pixels from the bottom left of the screen.
//
// A frame shows at most one press or release of the pointer and one key press; whatever came after it waits for the
// next frame. So polling loses nothing, and a press is always seen, held, at the very place where it happened.
namespace engine::Input {

bool PointerPressed();
bool PointerHeld();
bool PointerReleased();

// Set together with PointerReleased when the host took the pointer away (lost focus): it must not count as a click.
bool PointerCancelled();

// Stays where the pointer was last known to be.
Vec2 PointerPosition();

// Notches of the mouse wheel in this frame; positive away from the player.
float WheelSteps();

// During text entry only the keys that edit a text are reported, so that no shortcut acts.
bool KeyPressed(Key key);

// Like KeyPressed, but also true as a held key repeats.
bool KeyTyped(Key key);

// UTF-8 typed since the last frame. It comes before this frame's key press.
std::string_view TypedText();

// A text field turns this on while it has the focus; it brings up the on-screen keyboard where there is one.
void SetTextEntry(bool active);
bool IsTextEntryActive();

}  // namespace engine::Input
