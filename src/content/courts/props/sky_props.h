#pragma once

#include "content/courts/stage/sculptor.h"

// Degrees to the right of straight down the court, and above the horizon.
struct Bearing {
    float right = 0.0f;
    float up = 0.0f;

    Vec3 Direction() const { return Euler({-up, right, 0}) * kForward; }
};

// Sizes in the sky are in degrees.
void Cloud(Sculptor& s, Bearing bearing, float width, Color top, Color underside);
// Clouds all round the horizon, some of them low enough for the match camera to see.
void CloudBank(Sculptor& s, Color top, Color underside);
void Gull(Sculptor& s, Bearing bearing, Color color);
// The sun or the moon, in a glow of the same colour.
void Orb(Sculptor& s, Bearing bearing, float radius, Color color);
void SunRays(Sculptor& s, Bearing bearing, Color color);
void Stars(Sculptor& s, int count);

// For a stage's halos; the colour's alpha is the strength.
void Halo(Sculptor& s, Vec3 centre, float radius, Color color);
void GroundGlow(Sculptor& s, Vec3 centre, float radius, Color color);
void LightBeam(Sculptor& s, Vec3 from, Vec3 to, float endRadius, Color color);
