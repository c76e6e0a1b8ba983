/*
 * Marks a landing point with a ring that is built once at creation, then moved and popped in on
 * demand.
 */
#include "match/timing/target_circle.h"

#include "engine/effects/polyline.h"
#include "engine/tween/tween.h"
#include "match/timing/ring_points.h"

namespace Volley {

void PopInAt(Object& marker, Vec3 position) {
    constexpr float kPopSeconds = 0.25f;
    marker.SetPosition({position.x, marker.Position().y, position.z});
    // A pop still running would go on scaling the marker against the new one.
    Tween::KillAll(marker);
    Tween::Scale(marker, 1.0f, kPopSeconds).From(0.0f).Ease(Ease::OutBack);
}

void TargetCircle::OnCreate() { lineRenderer->points = RingPoints(numSegments, outerRadius); }

void TargetCircle::SetPosition(Vec3 position) {
    Self().SetActive(true);
    PopInAt(Self(), position);
}

}  // namespace Volley
