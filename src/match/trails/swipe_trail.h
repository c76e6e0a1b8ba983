#pragma once

#include "kit/prelude.h"

namespace engine {
class Image;
class Trail;
}  // namespace engine

namespace Volley {

// A free-form trail that follows the finger, in whatever scene it is placed.
class SwipeTrail : public Component {
public:
    Handle<Trail> trailRenderer;
    Handle<Image> dot;
    float zDistance = 10.0f;  // metres in front of the main camera

private:
    void OnFrame() override;
    void FollowFinger();

    float _elapsedTime = 0.0f;
};

}  // namespace Volley
