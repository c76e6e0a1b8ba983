#pragma once

#include "match/court/court_side.h"

// A side with its two players, its input and its serve. The bottom one is the player's.
CourtSide& BuildCourtSide(Side half);
