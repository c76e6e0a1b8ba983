#pragma once

#include "match/ball/ball.h"

// The ball with its trails and its trajectory line, and the manager of its hit stops.
Ball& BuildBall(TargetCircle& landingMarker);
