#pragma once

#include "kit/prelude.h"

// Smooth noise from 0 to 1, with features about one unit apart, that repeats every `period` units.
float Noise(Vec2 point, glm::ivec2 period = {256, 256});
