#pragma once

#include <vector>

#include "content/courts/stage/spectators.h"
#include "content/courts/stage/stage.h"

// One block of benches, rising away from the middle of its front edge.
struct Stand {
    static constexpr float kSeatWidth = 0.64f;
    static constexpr float kRowDepth = 0.85f;
    static constexpr float kRowRise = 0.48f;

    Spot front;
    int seatsAcross = 6;
    int rows = 3;
};

struct Crowd {
    std::vector<Stand> stands;
    // The share of seats that are taken.
    float turnout = 0.8f;
    Color steps = Paints::kCream;
    Color benches = Paints::kBlue;
    Color rails = kWhite;
    // Multiplies the spectators' colours, to keep them in the background.
    Color dimming = kWhite;
    Figure figure = Figure::Whole;
};

void AddCrowd(Stage& stage, const Crowd& crowd);
