#pragma once

#include <functional>

namespace engine {

class Display;
class Engine;

// The rate that the main loop holds, if the machine can.
void SetTargetFrameRate(int framesPerSecond);

// Runs and shows frames until the window is closed or a quit signal arrives. No frames run in the background.
// Slow set-up that the first picture does not need belongs in `afterFirstFrame`.
void RunMainLoop(Engine& engine, Display& display, const std::function<void()>& afterFirstFrame);

}  // namespace engine
