#pragma once

#include "engine/camera/virtual_camera.h"

namespace engine {

// Drives the Camera on its object from the virtual cameras of its own scene, blending from one to the next.
// A view narrower than 9:16 sees more above and below, never less to the sides.
class CameraRig : public Component {
public:
    // The virtual camera being shown or blended to.
    Handle<VirtualCamera> Live() const { return live_; }
    bool IsBlending() const { return blend_ < 1.0f; }

    // Once a frame, after the late calls.
    static void UpdateAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class VirtualCamera;

    static void Offer(VirtualCamera& camera);
    static void Withdraw(VirtualCamera& camera);

    void Update();
    void SwitchTo(VirtualCamera& camera);

    Handle<VirtualCamera> live_;
    CameraShot shown_;
    CameraShot blendStart_;
    float blend_ = 1.0f;
    bool hasShown_ = false;
};

}  // namespace engine
