#pragma once

#include <array>

#include "engine/render/backend/gl.h"

namespace engine {

// Times the device's work on each frame without ever waiting for it.
class GpuTimer {
public:
    GpuTimer();

    bool IsSupported() const { return supported_; }
    void BeginFrame();
    void EndFrame();
    // Of the latest frame that the device has finished.
    double Milliseconds() const { return milliseconds_; }

private:
    void CollectFinished();

    bool supported_ = false;
    bool timing_ = false;
    std::array<gl::Query, 4> queries_;
    std::size_t begun_ = 0;
    std::size_t collected_ = 0;
    double milliseconds_ = 0.0;
};

}  // namespace engine
