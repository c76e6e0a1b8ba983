/*
 * Builds a ring once at creation, holds it just above the ground after each frame's movement, and
 * scales it in and out on request.
 */
#include "match/character_hud/active_circle.h"

#include "engine/effects/polyline.h"
#include "engine/tween/tween.h"
#include "match/timing/ring_points.h"

namespace Volley {
namespace {

constexpr float kPopSeconds = 0.15f;
constexpr float kHeight = 0.01f;

}  // namespace

void ActiveCircle::OnCreate() { lineRenderer->points = RingPoints(numSegments, radius); }

void ActiveCircle::OnLateFrame() { Self().SetPosition(Flat(Self().Position()) + kUp * kHeight); }

void ActiveCircle::Enable() {
    // Ends a shrink still in progress, whose completion would otherwise deactivate the ring just
    // shown.
    Tween::KillAll(Self());
    Self().SetActive(true);
    Tween::Scale(Self(), 1.0f, kPopSeconds).From(0.0f).Ease(Ease::OutBack);
}

void ActiveCircle::Disable() {
    Tween::KillAll(Self());
    // The object stays active until the shrink ends, or the animation would not be seen.
    Tween::Scale(Self(), 0.0f, kPopSeconds).Ease(Ease::Linear).OnComplete([this] { Self().SetActive(false); });
}

}  // namespace Volley
