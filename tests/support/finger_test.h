/*
 * Turns points in canvas units into screen input and lets a frame pass after each action, so the
 * engine handles a press, a move and a release separately. The finger's place is remembered
 * between calls, so Release lifts it where the last Slide ended.
 */
#pragma once

#include "engine/input/input_feed.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

// A screen canvas, and a finger that works in its units from its centre.
class FingerTest : public EngineTest {
protected:
    // A centred child of the canvas that catches the pointer.
    engine::Object& AddSurface(engine::Vec2 size) {
        engine::Image& image = canvas.AddChild("Surface").Add<engine::Image>();
        image.catchesPointer = true;
        image.Area().SetSize(size);
        return image.Self();
    }

    void Press(engine::Vec2 point) {
        finger_ = point;
        engine::InputFeed::Press(OnScreen(point));
        RunFrames();
    }

    void Slide(engine::Vec2 by, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // Equal steps: a slide by 30 over 3 frames moves 10 in each. With zero frames the
            // finger stays put.
            finger_ += by / static_cast<float>(frames);
            engine::InputFeed::Move(OnScreen(finger_));
            RunFrames();
        }
    }

    void Release() {
        engine::InputFeed::Release(OnScreen(finger_));
        RunFrames();
    }

    void Tap(engine::Vec2 point) {
        Press(point);
        Release();
    }

    engine::Object& canvas = Spawn<engine::Canvas>().Self();

private:
    engine::Vec2 OnScreen(engine::Vec2 point) const { return canvas.ToWorld(engine::Vec3(point, 0.0f)); }

    engine::Vec2 finger_{0.0f};
};
