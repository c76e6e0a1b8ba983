#pragma once

#include "support/finger_test.h"

// An empty canvas on the default screen, where a canvas unit is half a pixel and the centre is at (270, 480).
class CanvasTest : public FingerTest {
protected:
    static constexpr engine::Vec2 kMiddle{270.0f, 480.0f};

    static engine::UiRect& AddRect(engine::Object& parent, engine::Vec2 size, engine::Vec2 offset = {0.0f, 0.0f}) {
        engine::UiRect& rect = engine::UiRect::Of(parent.AddChild("Rect"));
        rect.Place(engine::Anchor::kCenter, offset, size);
        return rect;
    }

    // A white rectangle that catches the pointer.
    static engine::Image& AddImage(engine::Object& parent, engine::Vec2 size, engine::Vec2 offset = {0.0f, 0.0f}) {
        engine::Image& image = AddRect(parent, size, offset).Self().Add<engine::Image>();
        image.catchesPointer = true;
        return image;
    }
};

// Matches a rectangle with these corners.
MATCHER_P2(HasCorners, min, max, "") { return glm::distance(arg.min, min) + glm::distance(arg.max, max) < 0.01f; }

namespace engine {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << testing::PrintToString(rect.min) << " to " << testing::PrintToString(rect.max);
}

}  // namespace engine
