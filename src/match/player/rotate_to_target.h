#pragma once

#include "kit/prelude.h"

namespace Volley {

// Turns its object about the vertical to face a target.
class RotateToTarget : public Component {
public:
    float rotateSpeed = 10.0f;
    Handle<Object> target;

    void SetTarget(Object& newTarget);

private:
    void OnFrame() override;
};

}  // namespace Volley
