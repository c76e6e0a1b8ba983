#pragma once

#include <array>

#include "kit/camera/camera_manager.h"

// The match's camera with its shots and the swipe trail in front of it. `subjects` are what the main shot keeps in
// view: the player's two players, the landing marker and the ball.
CameraManager& BuildMatchCamera(const std::array<Handle<Object>, 4>& subjects);
