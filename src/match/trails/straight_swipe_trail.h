#pragma once

#include "engine/tween/gradient.h"
#include "kit/prelude.h"

namespace engine {
class Polyline;
class WorldSprite;
}  // namespace engine

namespace Volley {

// The dotted line from the press to the finger, coloured by how far up the finger has gone. Distances are pixels.
class StraightSwipeTrail : public Component {
public:
    Handle<Polyline> lineRenderer;  // in its object's space
    Gradient powerGradient;
    float maxPowerDelta = 200.0f;  // the vertical travel that reaches the end of the gradient
    Handle<WorldSprite> dot;
    float distancePerPoint = 0.1f;
    float displayTime = 0.0f;  // real seconds after the release; 0 keeps the line until the next press
    float fadeOutTime = 0.5f;
    float zDistance = 10.0f;  // metres in front of the camera
    float dotColorOffset = 0.1f;

    // Whether it follows the finger. A line that is shown fades by itself either way.
    void Enable();
    void Disable() { _active = false; }

private:
    void OnCreate() override;
    void OnFrame() override;

    void Begin();
    void UpdateLine();
    void LayOutLine(Vec2 finger);
    void RunDisplayTimer();
    void FadeOut();
    Routine Withdraw();
    Vec3 ToWorld(Vec2 screenPoint) const;

    float _elapsedTime = 0.0f;
    Vec2 _startPosition;
    RoutineHandle _withdrawal;
    float initialWidthMultiplier = 1.0f;
    bool _active = false;
    bool _displayed = false;
    bool _following = false;  // the finger of the press that began the line is still down
    float _screenDistance = 0.0f;
};

}  // namespace Volley
