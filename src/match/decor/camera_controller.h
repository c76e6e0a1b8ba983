#pragma once

#include <vector>

#include "kit/prelude.h"

// Eases its object's position, not its rotation, toward one of two viewpoints.
class CameraController : public Component {
public:
    // The wide view, then the close one.
    std::vector<Handle<Object>> view;
    float transitionSpeed = 0.0f;
    Handle<Object> currentView;

    void ZoomIn() { Choose(1); }
    void ZoomOut() { Choose(0); }

protected:
    void OnFirstFrame() override { ZoomOut(); }

    void OnLateFrame() override {
        if (!currentView) return;
        Self().SetPosition(Lerp(Self().Position(), currentView->Position(), Time::Delta() * transitionSpeed));
    }

private:
    void Choose(size_t index) {
        if (index < view.size()) currentView = view[index];
    }
};
