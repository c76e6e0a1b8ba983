#pragma once

#include "engine/tween/curve.h"
#include "match/input/character_input.h"

namespace Volley {

class StraightSwipeTrail;

// Turns each gesture of the finger into a tap or a swipe, when it is lifted or has been down too long.
class PlayerInput : public CharacterInput {
public:
    float maxSwipeDuration = 0.2f;  // game seconds
    float maxSwipeZForce = 20.0f;
    float maxSwipeXForce = 10.0f;
    float minSwipeForce = 5.0f;     // a weaker gesture is a tap
    float swipeSensitivity = 0.1f;  // the force of a swipe as long as the screen is wide
    // A factor on the sideways force, by the signed share of the screen's width that was crossed.
    Curve horizontalMultiplierCurve = Curve::Linear({{0.0f, 1.0f}, {5.0f, 0.5f}});
    Handle<StraightSwipeTrail> swipeTrail;

    // Whether this frame's press starts a gesture. A press on a button, such as the booster's, is no shot.
    static bool IsShotPress();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void EndSwipe(Vec2 travel);

    Vec2 _startPosition;
    float _duration = 0.0f;
    bool _swiping = false;
};

}  // namespace Volley
