#pragma once

#include "content/characters/sculpt/surface.h"
#include "engine/tween/curve.h"

// The skull that every athlete shares, so that every hat fits everyone.
namespace Scalp {

inline constexpr Vec3 kCentre{0.0f, 1.51f, 0.0f};
inline constexpr Vec3 kRadii{0.185f, 0.19f, 0.19f};
// Hats sit tipped back by this pitch.
inline constexpr float kHatPitch = -10.0f;

// The blend shapes of hair, in order.
enum class HairFit { UnderBand, UnderCrown, UnderTightCap };

// The point `lift` metres off the scalp, at degrees round from the face and up from the ears.
Vec3 Point(float azimuth, float elevation, float lift);

// Gives a hair mesh its blend shapes. Only what hangs on `headBone` alone is pressed flat.
void AddHairFits(MeshData& hair, int headBone);

}  // namespace Scalp

// A layer over the scalp, from an edge up to the crown: the mass of a haircut, or a close cap.
struct Shell {
    Surface Build() const;

    // The edge's elevation by azimuth, from 0 at the face to 180; both sides are alike.
    Curve edge;
    // At the edge and at the crown.
    Vec2 thickness;
    // 0 follows the skull in below the ears; 1 hangs straight down.
    float hang = 0.0f;
    // Every second point of the edge is this many degrees higher.
    float ragged = 0.0f;
    int sides = 24;
    BoneMix bones;
};
