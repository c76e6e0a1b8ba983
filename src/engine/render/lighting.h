#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

// The light, air and sky of a place; by default, a sunny noon. Light colours multiply a surface's own.
struct Lighting {
    Vec3 toSun{-0.45f, 0.80f, -0.40f};  // any length; must be above the horizon
    Color sun{1.04f, 1.01f, 0.95f, 1.0f};
    Color shade{0.68f, 0.71f, 0.88f, 1.0f};   // on sides that the sun does not reach
    Color bounce{0.98f, 0.88f, 0.78f, 1.0f};  // further multiplies what faces the ground
    Color rim{0.30f, 0.30f, 0.27f, 1.0f};     // added along outlines

    Color groundShadow{0.73f, 0.71f, 0.86f, 1.0f};
    float groundHeight = 0.0f;  // of the level ground on which shadows fall
    // Still scenery shades this square of ground (x and z), in metres; the smaller, the crisper.
    Vec2 shadowCentre{0.0f};
    float shadowSpan = 48.0f;

    Color zenith = Color::Hex(0x2AA9E0);
    Color horizon = Color::Hex(0xC8F0FF);
    float skyBlendHeight = 0.3f;            // sine of the elevation at which the sky is nearly all zenith
    Color skyGlow{0.0f, 0.0f, 0.0f, 1.0f};  // added to the sky and the haze around `toSkyGlow`
    Vec3 toSkyGlow{0.0f, 0.0f, 1.0f};

    // Things fade toward the horizon's colour with distance.
    float hazeStart = 30.0f;
    float hazeEnd = 260.0f;
    float thickestHaze = 0.7f;
};

}  // namespace engine
