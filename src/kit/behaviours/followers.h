#pragma once

#include "engine/render/camera.h"
#include "kit/prelude.h"

namespace VARNOKGameKit {

// What follows something on one loop of its choice.
class Follower : public Component {
public:
    enum class UpdateMode { PerPhysicsStep, PerFrame, LatePerFrame };

    UpdateMode updateMode = UpdateMode::PerFrame;

    void StopUpdating() { canUpdate = false; }

protected:
    virtual void Follow() = 0;

    void OnPhysicsStep() override { FollowOn(UpdateMode::PerPhysicsStep); }
    void OnFrame() override { FollowOn(UpdateMode::PerFrame); }
    void OnLateFrame() override { FollowOn(UpdateMode::LatePerFrame); }

    bool canUpdate = true;

private:
    void FollowOn(UpdateMode loop) {
        if (canUpdate && loop == updateMode) Follow();
    }
};

// Keeps the offset from its target that it had on its first frame, along the chosen axes.
class FollowTarget : public Follower {
public:
    Handle<Object> Target;
    bool xAxis = true;
    bool yAxis = true;
    bool zAxis = true;
    // Seconds.
    float smooth = 0.0f;

private:
    void OnFirstFrame() override;
    void Follow() override;

    Vec3 _velocity;
    Vec3 startOffset;
};

class FollowTargetRotation : public Follower {
public:
    Handle<Object> target;
    bool hasOffset = false;
    Vec3 globalOffsetAxis;
    float globalOffsetAngle = 0.0f;
    bool smoothing = false;
    float smoothSpeed = 15.0f;

    void StartUpdating() { canUpdate = true; }

private:
    void Follow() override;
};

// Takes the rotation of the camera that was the main one on its first frame.
class FollowCameraRotation : public Component {
    void OnFirstFrame() override { mainCam = Camera::Main(); }
    void OnFrame() override {
        if (mainCam) Self().SetRotation(mainCam->Self().Rotation());
    }

    Handle<Camera> mainCam;
};

}  // namespace VARNOKGameKit
