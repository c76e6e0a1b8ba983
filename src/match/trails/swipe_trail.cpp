/*
 * Keeps a trail and a dot under the finger while it is held, moving this component at a fixed
 * depth from the main camera. A new press wipes the old trail. After release, real time is counted
 * up to the trail's own length, then the dot is hidden.
 */
#include "match/trails/swipe_trail.h"

#include "engine/effects/trail.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"

namespace Volley {
namespace {

constexpr float kSlowMotionScale = 0.5f;  // at or below it the trail would hang on screen

}  // namespace

void SwipeTrail::OnFrame() {
    if (Input::PointerPressed()) trailRenderer->Clear();
    if (Input::PointerHeld()) return FollowFinger();
    if (_elapsedTime >= trailRenderer->seconds) return;
    _elapsedTime += Time::RealDelta();
    if (_elapsedTime >= trailRenderer->seconds) dot->SetEnabled(false);
}

void SwipeTrail::FollowFinger() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return;
    trailRenderer->SetEnabled(Time::Scale() > kSlowMotionScale);
    Self().SetPosition(camera->ScreenToWorld({Input::PointerPosition(), zDistance}));
    _elapsedTime = 0.0f;
    dot->SetEnabled(true);
}

}  // namespace Volley
