/*
 * Draws what hangs in the sky, and the translucent glows that a stage uses nearer by. The sky
 * objects go through OnSky, which sets a frame far out along a Bearing and scales it so that sizes
 * are angles. Halo, GroundGlow and LightBeam skip it and work in the caller's own frame and units.
 * Soft edges come from colours that keep their hue while their alpha drops to zero.
 */
#include "content/courts/props/sky_props.h"

namespace {

// Position and scale are both multiplied by this, so changing it leaves sizes as seen from the
// origin unchanged.
constexpr float kSkyDistance = 700.0f;

// A frame on the sky, facing the court, whose unit is one degree.
MeshBuilder::Placement OnSky(Sculptor& s, Bearing bearing, float degrees = 1.0f) {
    // One degree at 700 spans about 12.2 units. The angles match those in Bearing::Direction, so
    // the frame's forward axis points straight away from the origin.
    return s.Place(bearing.Direction() * kSkyDistance, {-bearing.up, bearing.right, 0},
                   Vec3(kSkyDistance * glm::radians(degrees)));
}

// A disc with whatever would lie below y = 0 pressed flat.
void Puff(Sculptor& s, Vec2 centre, float radius) {
    constexpr int kSides = 18;
    const auto edge = [&](int side) {
        const float angle = 2 * kPi * side / kSides;
        // Clamping the edge keeps the fan whole: with the centre at 0.04 and a radius of 0.09, the
        // lowest point moves from -0.05 up to 0. The centre itself must not lie below 0.
        return Vec3(centre.x + std::sin(angle) * radius, std::max(0.0f, centre.y + std::cos(angle) * radius), 0);
    };
    for (int side = 0; side < kSides; ++side) s.Triangle(Vec3(centre, 0), edge(side), edge(side + 1));
}

}  // namespace

void Cloud(Sculptor& s, Bearing bearing, float width, Color top, Color underside) {
    // The width becomes the unit, so the puffs below are fractions of it: x, y and radius,
    // together spanning about -0.49 to 0.48.
    const auto placed = OnSky(s, bearing, width);
    const float flip = s.dice.Chance(0.5f) ? 1.0f : -1.0f;
    s.Paint(underside, 0, top, 0.16f);
    for (const Vec3& puff : {Vec3(-0.4f, 0.04f, 0.09f), Vec3(-0.24f, 0.08f, 0.14f), Vec3(-0.02f, 0.13f, 0.2f),
                             Vec3(0.2f, 0.07f, 0.15f), Vec3(0.38f, 0.03f, 0.1f)}) {
        Puff(s, {puff.x * flip, puff.y}, puff.z * s.dice.Range(0.92f, 1.12f));
    }
}

void CloudBank(Sculptor& s, Color top, Color underside) {
    for (const Vec3& cloud : {Vec3(-13, 1.6f, 9), Vec3(3, 3.4f, 6.5f), Vec3(15, 1.0f, 8), Vec3(-4, 0.5f, 4),
                              Vec3(-9, 9, 9), Vec3(12, 12, 11), Vec3(-3, 19, 8), Vec3(-27, 5, 12), Vec3(29, 6, 11)}) {
        Cloud(s, {cloud.x, cloud.y}, cloud.z, top, underside);
    }
    // Eleven more, from 45 to 315 degrees, fill the part of the horizon that the list above leaves
    // empty.
    for (float right = 45; right < 320; right += 27)
        Cloud(s, {right, s.dice.Range(2, 14)}, s.dice.Range(8, 14), top, underside);
}

void Gull(Sculptor& s, Bearing bearing, Color color) {
    const auto placed = OnSky(s, bearing, 0.7f);
    // Mirroring a wing reverses its winding, so both sides have to be drawn.
    s.Paint(color).TwoSided([&] {
        for (const float side : {-1.0f, 1.0f}) {
            s.Triangle({}, {side * 0.45f, 0.42f, 0}, {side * 0.45f, 0.22f, 0});
            s.Triangle({side, 0.2f, 0}, {side * 0.45f, 0.42f, 0}, {side * 0.45f, 0.22f, 0});
        }
    });
}

void Orb(Sculptor& s, Bearing bearing, float radius, Color color) {
    const auto placed = OnSky(s, bearing, radius);
    s.Medallion({}, Vec2(2.6f), color.WithAlpha(0.6f), color.WithAlpha(0), 24);
    // Lies in the same plane as the glow, and so is added after it.
    s.Medallion({}, Vec2(1), Lerp(color, kWhite, 0.6f), color, 32);
}

void SunRays(Sculptor& s, Bearing bearing, Color color) {
    constexpr float kLength = 34.0f;
    const auto placed = OnSky(s, bearing);
    // Only the tip at the origin matches, and each ray fades from there to nothing. The comparison
    // is exact, so the tip must be passed as zero.
    s.Paint([=](Vec3 point) { return point == Vec3() ? color : color.WithAlpha(0); });
    // Rays about 10 degrees wide, set every 20, leave gaps as wide as themselves.
    for (float angle = -80; angle <= 80; angle += 20) {
        const auto turned = s.Place({}, {0, 0, angle});
        s.Triangle({}, {-3, kLength, 0}, {3, kLength, 0});
    }
}

void Stars(Sculptor& s, int count) {
    for (int star = 0; star < count; ++star) {
        const auto placed = OnSky(s, {s.dice.Range(-45, 45), s.dice.Range(2, 32)});
        s.Paint(kWhite.WithAlpha(s.dice.Range(0.5f, 1))).Star({}, star % 7 == 0 ? 0.42f : 0.18f, 0.35f, 4);
    }
}

void Halo(Sculptor& s, Vec3 centre, float radius, Color color) {
    s.Medallion(centre, Vec2(radius), color.WithAlpha(color.a * 0.5f), color.WithAlpha(0));
    s.Medallion(centre, Vec2(radius * 0.45f), color.WithAlpha(color.a * 0.7f), color.WithAlpha(0), 10);
}

void GroundGlow(Sculptor& s, Vec3 centre, float radius, Color color) {
    const auto lying = s.Place(centre + kUp * 0.05f, {90, 0, 0});
    s.Medallion({}, Vec2(radius), color, color.WithAlpha(0));
}

void LightBeam(Sculptor& s, Vec3 from, Vec3 to, float endRadius, Color color) {
    // At right angles to both the beam and kForward. A beam running along kForward has a zero
    // cross product, and so no direction to widen in.
    const Vec3 across = Normalized(glm::cross(to - from, kForward)) * endRadius;
    s.Paint([=](Vec3 point) { return point == from ? color : color.WithAlpha(0); });
    s.Triangle(from, to - across, to + across);
}
