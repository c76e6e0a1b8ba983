#pragma once

#include "kit/prelude.h"

namespace engine {
class SnapScrollView;
}

namespace Volley {

// Enlarges the panel that rests in the middle of a snapping list.
class SimpleScrollScale : public Component {
public:
    Vec3 startScale{1.0f};
    Handle<SnapScrollView> snapList;
    float tweenDuration = 0.1f;
    float scaleTarget = 1.05f;

private:
    void OnFirstFrame() override;

    void Enlarge(int panel);
    void Release();
    void ScaleTo(Vec3 scale);

    Handle<Object> enlarged_;
};

}  // namespace Volley
