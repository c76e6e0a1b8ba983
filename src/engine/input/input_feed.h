#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/input/key.h"

// Where input comes from: the window, playtest or a test. What is fed shows in Input from the next frame on.
// Positions are in pixels from the bottom left of the screen.
namespace engine::InputFeed {

// A press while held, and a release or cancel while not held, are dropped.
void Press(Vec2 position);
void Move(Vec2 position);
void Release(Vec2 position);
void Cancel();
void Wheel(float steps);

void PressKey(Key key);
void RepeatKey(Key key);
void Type(std::string_view text);

// The engine's first step of each frame.
void BeginFrame();

}  // namespace engine::InputFeed
