#pragma once

#include "content/courts/stage/stage.h"

// The colours of what every court has.
struct CourtGear {
    Color tape = Paints::kBlue;
    Color pads = Paints::kYellow;
    Color mesh = Paints::kInk;
    // One deep colour, with faint lettering: the ball and the far players are seen against it.
    Color boards = Paints::kBlue;
    // How much the tape and the boards shine by their own light.
    float glow = 0.0f;
};

// Tape lines, the net on its posts, the referee's chair and the boards around the far half.
void AddCourtGear(Stage& stage, const CourtGear& gear);

// The net and its posts alone, across the stage's origin.
void AddNet(Stage& stage, const CourtGear& gear);
