#pragma once

#include <string>
#include <string_view>

#include "engine/ui/pointer_listeners.h"
#include "engine/ui/ui_element.h"

namespace engine {

// An on-screen stick, fully tilted at the rim of the circle that fits its rectangle. It centres when let go.
class Joystick final : public UiElement, public PressListener, public DragListener {
public:
    std::string name;
    // A child that follows the finger, if there is one.
    Handle<UiRect> knob;

    // The axes of the live joystick of that name; zero when there is none.
    static Vec2 AxesOf(std::string_view name);

    // Right and up are positive, and the length is at most 1.
    Vec2 Axes() const { return axes_; }
    void SetAxes(Vec2 axes);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnPointerUp(const PointerEvent&) override { SetAxes({}); }
    void OnPointerCancel() override { SetAxes({}); }
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    float Radius() const;

    Vec2 axes_{0.0f};
};

}  // namespace engine
