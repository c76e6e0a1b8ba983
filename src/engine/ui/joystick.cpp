/*
 * Keeps enabled joysticks in a shared list, where they are looked up by name, and turns pointer
 * positions into axes. SetAxes is the one place that changes the axes, and it moves the knob
 * along.
 */
#include "engine/ui/joystick.h"

#include "engine/core/run_static.h"

namespace engine {
namespace {

RunStatic<std::vector<Handle<Joystick>>> liveJoysticks;

}  // namespace

Vec2 Joystick::AxesOf(std::string_view name) {
    for (const Handle<Joystick>& joystick : *liveJoysticks) {
        if (joystick->name == name) return joystick->Axes();
    }
    return Vec2(0.0f);
}

void Joystick::SetAxes(Vec2 axes) {
    // Caps the length at 1 and leaves smaller tilts alone: (3, 4) becomes (0.6, 0.8).
    axes_ = axes / std::max(glm::length(axes), 1.0f);
    if (knob) knob->SetAnchoredPosition(axes_ * Radius());
}

void Joystick::OnDrag(const PointerEvent& event) {
    SetAxes((Area().ToLocal(event.position) - Area().LocalRect().Center()) / Radius());
}

void Joystick::OnEnable() { liveJoysticks->push_back(this); }

void Joystick::OnDisable() {
    std::erase(*liveJoysticks, Handle<Joystick>(this));
    SetAxes({});
}

// At least 1, because OnDrag divides by it.
float Joystick::Radius() const { return std::max(std::min(Area().Size().x, Area().Size().y) / 2, 1.0f); }

}  // namespace engine
