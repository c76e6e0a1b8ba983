#pragma once

#include "kit/prelude.h"

namespace VARNOKGameKit {

class RotateOverTime : public Component {
public:
    // In world space.
    Vec3 axis = kForward;
    // Degrees a second.
    float speed = 50.0f;

private:
    void OnFrame() override { Self().SetRotation(AngleAxis(speed * Time::Delta(), axis) * Self().Rotation()); }
};

}  // namespace VARNOKGameKit
