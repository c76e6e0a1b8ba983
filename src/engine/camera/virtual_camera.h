#pragma once

#include "engine/camera/target_group.h"

namespace engine {

struct CameraShot {
    Vec3 position;
    Quat rotation;
    // Vertical, in degrees, for a 9:16 view.
    float fieldOfView = 0.0f;
};

// A shot that the CameraRig of its scene can show. With no targets it is simply its object's place.
// Dampings are the seconds of game time that catching up takes.
class VirtualCamera : public Component {
public:
    // Among the live cameras the highest is shown; of equals, the one switched on last.
    int priority = 10;
    float fieldOfView = 50.0f;
    // Real seconds that the rig takes to blend to this shot; 0 cuts.
    float blendSeconds = 0.6f;

    Handle<Object> follow;
    // In world axes.
    Vec3 followOffset;
    Vec3 followDamping;

    Handle<Object> lookAt;
    Vec3 aimOffset;
    float aimDamping = 0.0f;

    // When it looks at a TargetGroup, the camera moves along its line of sight until the members fill this much
    // of the view, staying within the two distances of what it aims at.
    float framingFill = 0.8f;
    float minimumDistance = 1.0f;
    float maximumDistance = 100.0f;
    float framingDamping = 0.0f;

    // While false, the next update goes straight to its place without damping. Switching on clears it.
    bool previousStateValid = false;

    // Moves after its targets. `halfView` is the tangent of half the view's angle, across and up.
    CameraShot Update(float deltaSeconds, Vec2 halfView);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float Catching(float damping, float deltaSeconds) const;
    void Follow(float deltaSeconds);
    Vec3 Aim(float deltaSeconds, Vec2 halfView);

    Vec3 aim_;
    float distance_ = 0.0f;
    bool hasUpdated_ = false;
};

}  // namespace engine
