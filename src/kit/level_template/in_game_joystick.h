#pragma once

#include "engine/ui/joystick.h"
#include "kit/prelude.h"

namespace VARNOKGameKit {

// Shows its first child, which holds the joystick, for the length of a level. The scene binds the two calls.
class InGameJoystick : public Component {
public:
    Handle<Joystick> joystick;

    void OnLevelStart() {
        Self().Children().front()->SetActive(true);
        joystick->SetAxes({});
    }
    void OnLevelEnd() { Self().Children().front()->SetActive(false); }
};

}  // namespace VARNOKGameKit
