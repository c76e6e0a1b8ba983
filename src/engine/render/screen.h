#pragma once

#include "engine/core/math.h"

// The part of the window that the game fills, in pixels from its bottom left. 540 x 960 until the host says otherwise.
namespace engine::Screen {

int Width();
int Height();
Vec2 Size();
float Aspect();
// What notches and system bars leave free.
Rect SafeArea();

void Set(int width, int height);
void Set(int width, int height, Rect safeArea);

}  // namespace engine::Screen
