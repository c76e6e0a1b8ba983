#pragma once

#include "content/courts/stage/sculptor.h"

inline constexpr int kSpectatorKinds = 8;

// How much of a spectator is modelled: in a packed stand nobody's legs show, and every triangle counts.
enum class Figure { Whole, Bust };

// Seated with its hips at the origin, facing -z, and marked for the crowd's shader.
void Spectator(Sculptor& s, int kind, Figure figure);
// The same pose, in a white shirt and a cap, for the scenery's shader.
void Referee(Sculptor& s, Spot seat);
