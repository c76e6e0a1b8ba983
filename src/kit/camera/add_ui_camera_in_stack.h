#pragma once

#include "engine/render/camera.h"
#include "kit/prelude.h"

namespace Volley {

// Remembers the camera that the interface is drawn over.
class AddUICameraInStack : public Component {
public:
    Handle<Camera> mainCam;

protected:
    void OnCreate() override { mainCam = Self().Get<Camera>(); }
};

}  // namespace Volley
