#pragma once

#include "content/courts/stage/sculptor.h"

void Parasol(Sculptor& s, Spot spot, Color stripes);
void Lounger(Sculptor& s, Spot spot, Color cloth);
// Flat; for a stage's markings.
void Towel(Sculptor& s, Spot spot, Color stripes);
// Planted upright in the sand.
void Surfboard(Sculptor& s, Spot spot, Color color);
void BeachBall(Sculptor& s, Spot spot);
void Cooler(Sculptor& s, Spot spot, Color color);
void SwimRing(Sculptor& s, Spot spot, Color color);
void Starfish(Sculptor& s, Spot spot, Color color);
void Sandcastle(Sculptor& s, Spot spot);
void LifeguardTower(Sculptor& s, Spot spot);
void Sailboat(Sculptor& s, Spot spot, Color sail);
void Canoe(Sculptor& s, Spot spot, Color color);
void Buoy(Sculptor& s, Spot spot);
// A thatched hut on stilts.
void Hut(Sculptor& s, Spot spot);
// A walkway on stilts, level with a hut's floor.
void Jetty(Sculptor& s, Vec2 from, Vec2 to);

inline constexpr float kTorchFlameHeight = 2.0f;
void Torch(Sculptor& s, Spot spot);
