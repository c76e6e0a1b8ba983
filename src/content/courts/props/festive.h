#pragma once

#include "content/courts/stage/sculptor.h"

// A tall teardrop banner on a bent pole, 3 m high.
void FeatherFlag(Sculptor& s, Spot spot, Color color);
void Pennant(Sculptor& s, Spot spot, Color color);
void Bunting(Sculptor& s, Vec3 from, Vec3 to);
void StringLights(Sculptor& s, Vec3 from, Vec3 to);
// For a stage's halos: the glow of string lights between the same points.
void StringLightHalos(Sculptor& s, Vec3 from, Vec3 to);
void Pole(Sculptor& s, Vec3 top, Color color);

inline constexpr float kLampHeight = 3.6f;
void LampPost(Sculptor& s, Spot spot);
void Railing(Sculptor& s, Vec2 from, Vec2 to, Color color);
// A round fairground stall under a striped roof.
void Booth(Sculptor& s, Spot spot, Color stripes);
// The turning part, around the origin, and what holds it up.
void BigWheel(Sculptor& s, float radius);
void BigWheelFrame(Sculptor& s, Vec3 hub);
void Balloons(Sculptor& s, Spot spot);
void HotAirBalloon(Sculptor& s, Spot spot, Color even, Color odd);
// A cup 4 m tall.
void Trophy(Sculptor& s, Spot spot);
// The bank of lamps is at the spot, on a mast down to the ground.
void Floodlight(Sculptor& s, Spot spot);
