#pragma once

#include "engine/core/math.h"

namespace playtest {

// A finger that makes one gesture at a time, a frame's worth at each Advance.
class Finger {
public:
    // From the first Advance to the frame in which the game sees the gesture end.
    static constexpr int kTapFrames = 2;
    static constexpr int kSwipeFrames = 6;

    bool IsBusy() const { return frame_ < frames_; }

    void Tap() { Begin({}, kTapFrames); }
    void Swipe(engine::Vec2 screenWidths) { Begin(screenWidths, kSwipeFrames); }
    void Advance();

private:
    void Begin(engine::Vec2 screenWidths, int frames);

    engine::Vec2 travel_;
    int frame_ = 0;
    int frames_ = 0;
};

}  // namespace playtest
