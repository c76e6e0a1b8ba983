#pragma once

#include <vector>

#include "content/courts/stage/sculptor.h"

// About a metre across.
void Rock(Sculptor& s, Spot spot, Color color);
// A smooth hill of this size, half of an ellipsoid.
void Mound(Sculptor& s, Vec3 foot, Vec3 radii, Color low, Color high);
// Wooded hills on a strip of sand, 30 m across.
void Island(Sculptor& s, Spot spot);
// A tower of limestone with jungle on top, 8 m tall.
void Cliff(Sculptor& s, Spot spot);
// Pours down the front of a cliff at the same spot.
void Waterfall(Sculptor& s, Spot spot);
// 10 m tall.
void SnowyMountain(Sculptor& s, Spot spot);
// 10 m tall, with lava running down its front.
void Volcano(Sculptor& s, Spot spot);
void BasaltColumns(Sculptor& s, Spot spot);
// A glowing ribbon on the ground through these points (x and z), narrowing to its ends.
void LavaStream(Sculptor& s, const std::vector<Vec2>& course, float width);
