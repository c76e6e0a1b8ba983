/*
 * Draws a line from a shot press to the finger and lets it fade after the release. OnFrame moves
 * between three states: Begin on a press, UpdateLine while the finger is held, and RunDisplayTimer
 * once it is up. That timer either drops a mere tap or ends in FadeOut, which runs tweens and the
 * Withdraw routine side by side. A new press may interrupt them at any point, so Begin first stops
 * both and restores what they changed.
 */
#include "match/trails/straight_swipe_trail.h"

#include "engine/effects/polyline.h"
#include "engine/effects/world_sprite.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "kit/camera/camera_manager.h"
#include "match/input/player_input.h"

namespace Volley {

// FadeOut takes the width down to zero, so Begin needs the original to return to.
void StraightSwipeTrail::OnCreate() { initialWidthMultiplier = lineRenderer->widthMultiplier; }

void StraightSwipeTrail::Enable() {
    Self().SetActive(true);
    _active = true;
}

// It answers the presses that the input takes as shots, and follows each of them until the finger is lifted.
void StraightSwipeTrail::OnFrame() {
    if (_active && PlayerInput::IsShotPress()) {
        Begin();
    } else if (_active && _following && Input::PointerHeld()) {
        UpdateLine();
    } else {
        _following = false;
        if (_displayed) RunDisplayTimer();
    }
}

void StraightSwipeTrail::Begin() {
    // Left running, the old routine would erase points of the new line, and the old tweens would
    // shrink it.
    _withdrawal.Stop();
    Tween::KillAll(lineRenderer);
    Tween::KillAll(Self());
    _displayed = true;
    _following = true;
    Self().SetLocalScale(1.0f);
    lineRenderer->widthMultiplier = initialWidthMultiplier;
    lineRenderer->points.clear();
    _startPosition = Input::PointerPosition();
    Self().SetPosition(ToWorld(_startPosition));
    dot->color = powerGradient.Evaluate(0.0f);
    UpdateLine();
}

void StraightSwipeTrail::UpdateLine() {
    const Vec2 finger = Input::PointerPosition();
    _screenDistance = glm::distance(_startPosition, finger);
    if (_screenDistance > distancePerPoint) LayOutLine(finger);
    dot->Self().SetPosition(ToWorld(finger));
    dot->Self().SetActive(true);
    // Reset in each held frame, so the display time counts from the release.
    _elapsedTime = 0.0f;
}

void StraightSwipeTrail::LayOutLine(Vec2 finger) {
    // The caller has checked that the distance exceeds distancePerPoint, so steps is at least 1
    // and the division below is sound. At 0.1 pixels per point, 20 pixels make 200 steps and 201
    // points.
    const int steps = RoundToInt(_screenDistance / distancePerPoint);
    lineRenderer->SetEnabled(true);
    lineRenderer->points.clear();
    for (int i = 0; i <= steps; ++i) {
        const Vec2 point = Lerp(_startPosition, finger, static_cast<float>(i) / static_cast<float>(steps));
        lineRenderer->points.push_back(lineRenderer->Self().ToLocal(ToWorld(point)));
    }
    // Travel down counts like travel up: 100 pixels either way, of 200, plus the offset of 0.1
    // gives 0.6 on the gradient.
    dot->color = powerGradient.Evaluate(dotColorOffset + std::abs(finger.y - _startPosition.y) / maxPowerDelta);
    lineRenderer->colors.colorKeys = {{0.0f, dot->color}};
}

void StraightSwipeTrail::RunDisplayTimer() {
    // A press that ends close to where it began is a tap, and vanishes without a fade.
    if (_screenDistance < distancePerPoint) {
        dot->Self().SetActive(false);
        lineRenderer->points.clear();
        _displayed = false;
    } else if (_elapsedTime < displayTime) {
        _elapsedTime += Time::RealDelta();
        if (_elapsedTime >= displayTime) FadeOut();
    }
}

// The line withdraws towards the finger, and shrinks away over the last third of that.
void StraightSwipeTrail::FadeOut() {
    // Keeps OnFrame from running the timer again, so the fade starts once per line.
    _displayed = false;
    _screenDistance = 0.0f;
    const float third = fadeOutTime / 3.0f;
    Tween::Field(lineRenderer, lineRenderer->widthMultiplier, 0.0f, third).Delay(2.0f * third).Ease(Ease::InSine);
    Tween::Scale(Self(), 0.0f, third).Delay(2.0f * third).Ease(Ease::InSine).OnComplete([this] {
        dot->Self().SetActive(false);
    });
    _withdrawal = StartRoutine(Withdraw());
}

Routine StraightSwipeTrail::Withdraw() {
    // Spreads the fade over the points: 50 of them in 0.5 seconds go at 0.01 each. The minimum of
    // 1 avoids dividing by zero for an empty line.
    const float secondsPerPoint = fadeOutTime / static_cast<float>(std::max<size_t>(lineRenderer->points.size(), 1));
    while (!lineRenderer->points.empty()) {
        // The first point is the one at the press, so the line shortens from there.
        lineRenderer->points.erase(lineRenderer->points.begin());
        co_await RealSeconds(secondsPerPoint);
    }
    lineRenderer->SetEnabled(false);
    // While the input still listens, the next swipe must be seen too.
    if (!_active) Self().SetActive(false);
}

Vec3 StraightSwipeTrail::ToWorld(Vec2 screenPoint) const {
    return CameraManager::Instance()->mainCamera->ScreenToWorld({screenPoint, zDistance});
}

}  // namespace Volley
