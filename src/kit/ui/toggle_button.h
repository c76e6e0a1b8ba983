#pragma once

#include "engine/ui/pointer_listeners.h"
#include "kit/prelude.h"

namespace VARNOKGameKit {

// An on/off switch that flips as soon as it is pressed.
class ToggleButton : public Component, public PressListener {
public:
    // With the new state.
    Event<bool> OnDown;
    Handle<Object> enabledToogle;
    Handle<Object> disabledToogle;

    bool IsOn() const { return toggleEnabled; }
    // Raises nothing.
    void EnableToggle(bool enable);

    void OnPointerDown(const PointerEvent& event) override;

private:
    bool toggleEnabled = true;
};

}  // namespace VARNOKGameKit
