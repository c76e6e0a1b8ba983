#pragma once

#include "match/timing/target_circle.h"
#include "match/trails/straight_swipe_trail.h"

TargetCircle& BuildLandingMarker();

// The timing ring and the words that pop up over the court, with their managers.
void BuildMatchFeedback(StraightSwipeTrail& swipeTrail);
