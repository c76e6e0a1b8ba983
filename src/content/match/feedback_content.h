#pragma once

#include "engine/effects/polyline.h"
#include "match/timing/target_circle.h"
#include "match/trails/straight_swipe_trail.h"

TargetCircle& BuildLandingMarker();

// Lays the inactive object on the ground, with a line of that width drawn in its plane.
Polyline& AddGroundLine(Object& root, float width);

// The timing ring and the words that pop up over the court, with their managers.
void BuildMatchFeedback(StraightSwipeTrail& swipeTrail);
