#pragma once

#include "kit/prelude.h"

namespace engine {
class Animator;
}

namespace VARNOKGameKit {

// Tells an athlete's animator what the legs are free to do. "Stillness" hands them to the upper layer's
// stance while the athlete is not running; "Lunge" is on while the body is thrown along without steps.
class Footwork : public Component {
public:
    Handle<Animator> animator;

protected:
    void OnEnable() override { lastPosition = Self().Position(); }
    void OnFrame() override;

private:
    Vec3 lastPosition{0.0f};
    float lungeSecondsLeft = 0.0f;
};

}  // namespace VARNOKGameKit
