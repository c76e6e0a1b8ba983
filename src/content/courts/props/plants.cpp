/*
 * Models the plants that dress a court from a handful of Sculptor shapes. Palm, Fern and GrassTuft
 * share one path: a Leaf describes a blade, GrowRosette turns copies of it about a heart, and
 * GrowLeaf bends a sheet into each one. The bushes, the pine and the dead tree are put together
 * from solids instead. All are built in a frame opened with s.At(spot), with the ground at y = 0,
 * and a paint stays in force until the next one is set.
 */
#include "content/courts/props/plants.h"

using namespace Paints;

namespace {

struct Leaf {
    float length = 1.0f;
    float halfWidth = 0.2f;
    // The slope at which it starts, and how much it has drooped by its tip.
    float rise = 0.6f;
    // The tip ends (rise - droop) * length above the base. The palm's long leaves get (0.45 -
    // 0.85) * 2.5 = -1, a metre below the crown.
    float droop = 0.8f;
    int segments = 4;
    // How deeply every other segment is cut in.
    float notches = 0.0f;
};

// Grows along +z from the origin, folded down on both sides of its rib.
void GrowLeaf(Sculptor& s, const Leaf& leaf, Foliage foliage) {
    // Two cells across put a vertex at u = 0.5, where x is exactly 0, so this test lightens the
    // rib alone.
    s.Paint(
        [=](Vec3 p) { return Lerp(foliage.dark, foliage.light, p.z / leaf.length * 0.7f + (p.x == 0 ? 0.3f : 0)); });
    s.Fluttering(leaf.length * 0.05f, [&] {
        s.Sheet(2, leaf.segments, [&](float u, float v) {
            // Even rows are pulled in by `notches` and odd rows swept toward the tip, which makes
            // a saw-toothed edge. At 0 both kinds of row come out the same.
            const bool notched = RoundToInt(v * leaf.segments) % 2 == 0;
            const float width = std::sin(kPi * (0.08f + 0.92f * v)) * leaf.halfWidth * (notched ? 1 - leaf.notches : 1);
            const float across = (2 * u - 1) * width;
            const float along = v + (notched ? 0 : leaf.notches * std::abs(across) * 0.55f);
            return Vec3(across, (leaf.rise - leaf.droop * along) * along * leaf.length - 0.45f * std::abs(across),
                        along * leaf.length);
        });
    });
}

void GrowRosette(Sculptor& s, Vec3 heart, int leaves, Leaf leaf, Foliage foliage) {
    // One random turn for the whole rosette keeps its leaves evenly spaced; tilt and size vary
    // from leaf to leaf.
    const float firstTurn = s.dice.Range(0, 360);
    for (int i = 0; i < leaves; ++i) {
        const auto turned =
            s.Place(heart, {s.dice.Range(-9, 9), firstTurn + 360.0f * i / leaves, 0}, Vec3(s.dice.Range(0.88f, 1.1f)));
        GrowLeaf(s, leaf, foliage);
    }
}

Vec3 TrunkPoint(float along) { return {1.5f * along * along, 5.4f * along, 0}; }

}  // namespace

void Palm(Sculptor& s, Spot spot, Foliage foliage) {
    constexpr int kRings = 8;
    const auto placed = s.At(spot);
    for (int ring = 0; ring < kRings; ++ring) {
        const Vec3 low = TrunkPoint(static_cast<float>(ring) / kRings);
        // Going 0.08 of a ring too far wraps each ring's wide top around the narrow foot of the
        // next, so the bent trunk shows no gaps.
        const Vec3 high = TrunkPoint((ring + 1.08f) / kRings);
        const float radius = Lerp(0.27f, 0.15f, static_cast<float>(ring) / kRings);
        s.Paint(Color::Hex(0xA26B3C), low.y, Color::Hex(0xD9A263), high.y)
            .Tube({low, high}, {radius * 0.88f, radius * 1.08f}, 7);
    }
    const Vec3 crown = TrunkPoint(1);
    s.Paint(kDarkWood);
    for (int nut = 0; nut < 3; ++nut) s.Sphere(crown + Around(nut * 120.0f - 70, 0.24f, -0.2f), 0.18f, 6);
    GrowRosette(s, crown, 7, {2.5f, 0.48f, 0.45f, 0.85f, 8, 0.35f}, foliage);
    GrowRosette(s, crown, 4, {1.7f, 0.4f, 1.25f, 0.95f, 6, 0.35f}, foliage);
}

void Fern(Sculptor& s, Spot spot, Foliage foliage) {
    const auto placed = s.At(spot);
    GrowRosette(s, {}, 6, {1.0f, 0.2f, 1.4f, 1.05f}, foliage);
    // The upright heart of the fern: its tips reach 0.55 * (2.8 - 1.2) = 0.88 before the random
    // scaling.
    GrowRosette(s, {}, 3, {0.55f, 0.17f, 2.8f, 1.2f, 3}, foliage);
}

void Bush(Sculptor& s, Spot spot, Foliage foliage) {
    const auto placed = s.At(spot);
    s.Paint(foliage.dark, 0.1f, foliage.light, 1.3f).Sphere({0, 0.45f, 0}, 0.62f, 9);
    s.Sphere({-0.6f, 0.25f, -0.1f}, 0.45f, 7).Sphere({0.58f, 0.28f, -0.15f}, 0.48f, 7);
}

void FloweringBush(Sculptor& s, Spot spot, Color petals) {
    // Bush opens its own frame from the spot, so it has to come before the one below, or the spot
    // would apply twice.
    Bush(s, spot);
    const auto placed = s.At(spot);
    for (const Vec3& flower : {Vec3(-0.65f, 0.55f, -0.45f), Vec3(0.05f, 0.9f, -0.46f), Vec3(0.62f, 0.55f, -0.56f),
                               Vec3(-0.15f, 0.5f, -0.65f)}) {
        const auto tilted = s.Place(flower, {35, 0, s.dice.Range(0, 72)});
        s.Paint(petals).Star({}, 0.15f, 0.7f);
        s.Medallion({0, 0, -0.01f}, Vec2(0.045f), kYellow, kYellow, 5);
    }
}

void GrassTuft(Sculptor& s, Spot spot, Foliage foliage) {
    const auto placed = s.At(spot);
    GrowRosette(s, {}, 6, {0.3f, 0.045f, 2.6f, 1.0f, 2}, foliage);
}

void Pine(Sculptor& s, Spot spot) {
    const auto placed = s.At(spot);
    s.Paint(kDarkWood).Rod({}, kUp, 0.18f);
    for (int tier = 0; tier < 3; ++tier) {
        const Vec3 base(0, 0.7f + tier * 1.05f, 0);
        const float radius = 1.35f - tier * 0.33f;
        s.Paint(Color::Hex(0x14695F), base.y, Color::Hex(0x2A9A7C), base.y + 0.7f)
            .Lathe(base, {{radius, 0}, {radius * 0.6f, 0.7f}}, 8);
        // At a height of 0.58 the green has narrowed to about 0.67 of its radius, so snow that
        // starts at 0.72 overhangs it.
        s.Paint(kWhite).Lathe(base, {{radius * 0.72f, 0.58f}, {0, 1.75f}}, 8);
    }
}

void DeadTree(Sculptor& s, Spot spot) {
    const auto placed = s.At(spot);
    s.Paint(Color::Hex(0x3B2A33))
        .Tube({{}, {0.15f, 1.3f, 0}, {-0.1f, 2.5f, 0}, {0.3f, 3.8f, 0}}, {0.3f, 0.2f, 0.14f, 0}, 5);
    s.Tube({{0.12f, 1.4f, 0}, {0.9f, 2.0f, 0}, {1.15f, 3.0f, 0}}, {0.13f, 0.09f, 0}, 4);
    s.Tube({{-0.05f, 2.1f, 0}, {-0.8f, 2.6f, 0}, {-0.95f, 3.3f, 0}}, {0.11f, 0.07f, 0}, 4);
}
