/*
 * Follows one press at a time from its start until it is lifted, cancelled or too old, and then
 * sends it on as a tap or a swipe.
 */
#include "match/input/player_input.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_pointer.h"
#include "kit/camera/camera_manager.h"
#include "match/trails/straight_swipe_trail.h"

namespace Volley {

void PlayerInput::OnEnable() {
    _swiping = false;
    if (!swipeTrail) swipeTrail = CameraManager::Instance()->SwipeTrail();
    swipeTrail->Enable();
}

void PlayerInput::OnDisable() {
    if (swipeTrail) swipeTrail->Disable();
}

bool PlayerInput::IsShotPress() {
    return Input::PointerPressed() && !UiPointer::PressTargetAt(Input::PointerPosition());
}

void PlayerInput::OnFrame() {
    if (Input::PointerCancelled()) {
        _swiping = false;
    } else if (_swiping) {
        _duration += Time::Delta();
        // A finger still down after the limit ends the gesture here, and the next one needs a new
        // press.
        if (_duration <= maxSwipeDuration && Input::PointerHeld()) return;
        EndSwipe((Input::PointerPosition() - _startPosition) / static_cast<float>(Screen::Width()));
    } else if (IsShotPress()) {
        _startPosition = Input::PointerPosition();
        _duration = 0.0f;
        _swiping = true;
    }
}

// `travel` is in screen widths.
void PlayerInput::EndSwipe(Vec2 travel) {
    _swiping = false;
    const Vec2 push = travel * swipeSensitivity;
    // With a sensitivity of 40 and the default limits, a travel of (0.1, 0.3) is a push of (4,
    // 12). The curve gives 0.99, so x is 3.96 and z stays 12.
    const float x = std::clamp(horizontalMultiplierCurve.Evaluate(travel.x) * push.x, -maxSwipeXForce, maxSwipeXForce);
    const float z = std::clamp(push.y, minSwipeForce, maxSwipeZForce);
    _inputRatio = {x / maxSwipeXForce, 0.0f, InverseLerp(minSwipeForce, maxSwipeZForce, z)};
    // Judged by the unclamped push, because z has already been raised to minSwipeForce and would
    // make every gesture a swipe.
    ForceInput({x, 0.0f, z}, glm::length(push) >= minSwipeForce);
}

}  // namespace Volley
