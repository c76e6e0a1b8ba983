#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"

// What a component implements to hear of the pointer. Each kind of call goes to the nearest object, from the
// graphic under the pointer upward, that has a live listener of that kind.
namespace engine {

class Object;

// Positions are in pixels from the screen's bottom left.
struct PointerEvent {
    Vec2 position{0.0f};
    Vec2 pressPosition{0.0f};
    // The movement since the last frame.
    Vec2 delta{0.0f};
    // The object whose graphic is under the pointer now, if any.
    Handle<Object> hit;
};

class PressListener {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    // The press ended, wherever the pointer is by now.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    // In place of OnPointerUp: the press became another object's drag, or input was taken away.
    virtual void OnPointerCancel() {}

protected:
    ~PressListener() = default;
};

// Unlike the others, these calls reach every listener from the graphic upward.
class HoverListener {
public:
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~HoverListener() = default;
};

// A drag begins once a press has moved a few pixels, and ends however the press ends.
class DragListener {
public:
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}

protected:
    ~DragListener() = default;
};

class WheelListener {
public:
    // Notches, positive away from the player.
    virtual void OnWheel(float steps) = 0;

protected:
    ~WheelListener() = default;
};

}  // namespace engine
