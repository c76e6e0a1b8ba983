#pragma once

#include "engine/render/camera.h"
#include "kit/prelude.h"

namespace Volley {

// Keeps its object turned towards a camera: the main one unless another is set.
class LookAtCamera : public Component {
public:
    Handle<Camera> camera;

protected:
    void OnFrame() override {
        if (!camera) camera = Camera::Main();
        if (camera) Self().LookAt(camera->Self().Position());
    }
};

}  // namespace Volley
