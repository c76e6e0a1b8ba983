#pragma once

#include "content/courts/stage/sculptor.h"

// An office tower with lit windows, whose roof is at `top`; it reaches far below.
void Tower(Sculptor& s, Vec3 top, float width, Color color);
void WaterTank(Sculptor& s, Spot spot);
void AirVent(Sculptor& s, Spot spot);
void Planter(Sculptor& s, Spot spot);
void Chalet(Sculptor& s, Spot spot);
void Snowman(Sculptor& s, Spot spot);
void Skis(Sculptor& s, Spot spot, Color color);
// A cable between two points, with cabins.
void CableCar(Sculptor& s, Vec3 from, Vec3 to);
void Lighthouse(Sculptor& s, Spot spot);
// A low wall around an area (x and z).
void Kerb(Sculptor& s, Rect area, float height, float thickness);
