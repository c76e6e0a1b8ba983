#pragma once

#include "kit/camera/camera_manager.h"
#include "kit/prelude.h"

// Keeps its object turned as the match camera is, on top of the rotation it started with.
class Billboard : public Component {
protected:
    void OnFirstFrame() override {
        _baseRotation = Self().Rotation();
        const auto rig = CameraManager::Instance();
        if (rig && rig->mainCamera) _cameraTransform = rig->mainCamera->Self();
    }

    void OnFrame() override {
        if (_cameraTransform) Self().SetRotation(_cameraTransform->Rotation() * _baseRotation);
    }

private:
    Quat _baseRotation;
    Handle<Object> _cameraTransform;
};
