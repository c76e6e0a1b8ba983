/*
 * Builds the props of a beach: things lying on the sand, boats, and wooden structures on stilts.
 * Each public function opens a frame at its spot and models around the origin, with the ground or
 * the water at y = 0; Jetty works that frame out from its two ends. Stilts and Hull are shared
 * parts that build in whatever frame the caller has opened. Colours carry over from one shape to
 * the next until Paint is called again, so the order of the calls matters.
 */
#include "content/courts/props/seaside.h"

using namespace Paints;

namespace {

// Shared by Hut and Jetty, so that the walkway follows when the huts are raised.
constexpr float kHutFloor = 0.9f;

// The feet stand at the tops' x and z times `splay`: 1 gives upright legs, and 1.3 with a half
// span of 0.8 puts the feet at 1.04. The paint is the caller's.
void Stilts(Sculptor& s, Vec2 halfSpan, float height, float splay) {
    for (const float x : {-halfSpan.x, halfSpan.x}) {
        for (const float z : {-halfSpan.y, halfSpan.y}) s.Rod({x * splay, 0, z * splay}, {x, height, z}, 0.08f);
    }
}

void Hull(Sculptor& s, Vec3 radii, Color outside, Color inside) {
    // The profile is drawn for a unit hull and then stretched, so the radii are half the length,
    // the height of the rim and half the beam. It starts at -0.3, below the waterline: 0.15 deep
    // for the sailboat's height of 0.5.
    const auto stretched = s.Place({}, {}, radii);
    s.Paint(outside).Lathe({}, {{0.7f, -0.3f}, {0.92f, 0.5f}, {1, 1}, {0.86f, 1}}, 10);
    // Wider than the rim's inner edge at 0.86, so the lip hides where the floor ends.
    s.Paint(inside).Disc({0, 0.9f, 0}, 0.9f, 10);
}

}  // namespace

void Parasol(Sculptor& s, Spot spot, Color stripes) {
    const auto placed = s.At(spot);
    const auto tilted = s.Place({}, {-8, 0, 7});
    s.Paint(kWhite).Rod({}, {0, 2.35f, 0}, 0.035f);
    s.TwoSided([&] { s.Striped({}, {{1.2f, 1.62f}, {1.18f, 1.76f}, {0.7f, 2.08f}, {0, 2.25f}}, 10, stripes, kWhite); });
}

void Lounger(Sculptor& s, Spot spot, Color cloth) {
    const auto placed = s.At(spot);
    s.Paint(kWhite).Box({0, 0.22f, 0}, {0.7f, 0.07f, 1.7f});
    for (const float z : {-0.65f, 0.65f}) s.Box({0, 0.1f, z}, {0.62f, 0.2f, 0.07f});
    s.Paint(cloth).Box({0, 0.29f, -0.28f}, {0.6f, 0.08f, 1.1f});
    // The origin of this frame is the hinge, where the flat cushion ends, so the back rest tilts
    // about its lower edge.
    const auto raised = s.Place({0, 0.3f, 0.25f}, {-42, 0, 0});
    s.Box({0, 0, 0.35f}, {0.6f, 0.08f, 0.72f});
}

void Towel(Sculptor& s, Spot spot, Color stripes) {
    constexpr float kStripe = 0.24f;
    const auto placed = s.At(spot);
    for (int stripe = -3; stripe <= 3; ++stripe) {
        // The remainder of a negative odd stripe is -1, so the test is against 0. Stripes -3, -1,
        // 1 and 3 are coloured, which puts colour at both ends.
        s.Paint(stripe % 2 == 0 ? kWhite : stripes).Plane({0, 0.015f, stripe * kStripe}, {0.85f, kStripe});
    }
}

void Surfboard(Sculptor& s, Spot spot, Color color) {
    const auto placed = s.At(spot);
    const auto leaning = s.Place({0, 0.75f, 0}, {8, 0, s.dice.Range(-9, 9)});
    // Centred 0.75 up with a half length of 1.2, the board is buried about 0.45 deep.
    s.Paint(color).Ellipsoid({}, {0.32f, 1.2f, 0.05f}, 12);
    // Narrower but thicker than the board, so it shows as a stripe on both faces.
    s.Paint(kWhite).Ellipsoid({}, {0.07f, 1.17f, 0.065f}, 8);
}

void BeachBall(Sculptor& s, Spot spot) {
    const auto placed = s.At(spot);
    const auto rolled = s.Place({0, 0.27f, 0}, {-35, 0, 25}, Vec3(0.28f));
    s.Striped({}, {{0, -1}, {0.7f, -0.7f}, {1, 0}, {0.87f, 0.5f}, {0.5f, 0.87f}, {0, 1}}, 10, kRed, kWhite);
}

void Cooler(Sculptor& s, Spot spot, Color color) {
    const auto placed = s.At(spot);
    s.Paint(color).RoundedBox({0, 0.2f, 0}, {0.66f, 0.42f, 0.42f}, 0.06f, 1);
    s.Paint(kWhite).RoundedBox({0, 0.43f, 0}, {0.72f, 0.12f, 0.48f}, 0.05f, 1);
    s.Paint(kYellow).Capsule({0.52f, 0.05f, -0.1f}, {0.52f, 0.24f, -0.1f}, 0.06f, 6);
}

void SwimRing(Sculptor& s, Spot spot, Color color) {
    const auto placed = s.At(spot);
    // The profile runs from the outer foot over the top to the inner foot and leaves the underside
    // open, as the ring lies on the ground.
    s.Striped({}, {{0.52f, 0}, {0.56f, 0.12f}, {0.48f, 0.22f}, {0.34f, 0.22f}, {0.26f, 0.12f}, {0.3f, 0}}, 12, color,
              kWhite);
}

void Starfish(Sculptor& s, Spot spot, Color color) {
    const auto placed = s.At(spot);
    s.Paint(color);
    for (int arm = 0; arm < 5; ++arm) s.Tube({{0, 0.03f, 0}, Around(arm * 72.0f, 0.22f, 0.02f)}, {0.075f, 0.02f}, 4);
}

void Sandcastle(Sculptor& s, Spot spot) {
    const auto placed = s.At(spot);
    s.Paint(Color::Hex(0xE5B872)).Box({0, 0.15f, 0}, {0.8f, 0.3f, 0.8f}).Cone({}, {0, 0.75f, 0}, 0.3f, 0.2f, 7);
    for (int tower = 0; tower < 4; ++tower) {
        s.Lathe(Around(tower * 90.0f + 45, 0.56f), {{0.19f, 0}, {0.15f, 0.42f}, {0, 0.62f}}, 6);
    }
    s.Paint(kRed).TwoSided([&] { s.Triangle({0, 0.75f, 0}, {0, 1.1f, 0}, {0.3f, 0.98f, 0}); });
}

void LifeguardTower(Sculptor& s, Spot spot) {
    constexpr float kDeck = 1.6f;
    const auto placed = s.At(spot);
    s.Paint(kWhite);
    Stilts(s, {0.8f, 0.8f}, kDeck, 1.3f);
    s.Rod({-1, 0.2f, -1}, {0.8f, kDeck, -0.8f}, 0.04f).Rod({1, 0.2f, -1}, {-0.8f, kDeck, -0.8f}, 0.04f);
    s.Rod({-1.1f, kDeck + 0.55f, -1.25f}, {1.1f, kDeck + 0.55f, -1.25f}, 0.04f);
    for (const float x : {-1.1f, 0.0f, 1.1f}) s.Rod({x, kDeck, -1.25f}, {x, kDeck + 0.55f, -1.25f}, 0.04f);
    s.Paint(kWood).Box({0, kDeck, -0.15f}, {2.3f, 0.12f, 2.3f});
    s.Paint(kRed).Box({0, kDeck + 0.72f, 0.1f}, {1.7f, 1.35f, 1.5f});
    // The cabin's front is at z = -0.65. The frame and the glass sit 1 and 3 cm ahead of it, so
    // that no two surfaces share a plane.
    s.Paint(kWhite).Pane({0, kDeck + 0.9f, -0.66f}, {1.3f, 0.66f});
    s.Paint(kSky, kDeck + 0.6f, Color::Hex(0xC8F0FF), kDeck + 1.2f).Pane({0, kDeck + 0.9f, -0.68f}, {1.14f, 0.5f});
    // With four sides the lathe makes a pyramid, and the turn of 45 degrees lines its eaves up
    // with the walls.
    const auto roof = s.Place({0, kDeck + 1.38f, 0}, {0, 45, 0});
    s.Paint(kCream).Faceted([&] { s.Lathe({}, {{0, 0}, {1.6f, 0}, {1.6f, 0.1f}, {0, 0.65f}}, 4); });
}

void Sailboat(Sculptor& s, Spot spot, Color sail) {
    const auto placed = s.At(spot);
    Hull(s, {1.9f, 0.5f, 0.7f}, kWhite, kWood);
    s.Paint(kDarkWood).Rod({}, {0, 4.2f, 0}, 0.05f, 4);
    s.Glowing(
        [&] {
            s.TwoSided([&] {
                s.Paint(kWhite).Triangle({-0.1f, 0.8f, 0}, {-0.1f, 4.1f, 0}, {-1.8f, 0.8f, 0});
                s.Paint(sail).Triangle({0.1f, 0.7f, 0}, {0.1f, 3.7f, 0}, {1.7f, 0.7f, 0});
            });
        },
        0.5f);
}

void Canoe(Sculptor& s, Spot spot, Color color) {
    const auto placed = s.At(spot);
    Hull(s, {1.7f, 0.36f, 0.42f}, color, kDarkWood);
    s.Paint(kThatch).Capsule({-1, 0.08f, -1.1f}, {1, 0.08f, -1.1f}, 0.09f, 5);
    // Both struts cross the hull just above its rim at 0.36 and end in the float.
    for (const float x : {-0.55f, 0.55f}) s.Rod({x, 0.4f, 0.35f}, {x, 0.18f, -1.1f}, 0.04f, 4);
}

void Buoy(Sculptor& s, Spot spot) {
    const auto placed = s.At(spot);
    s.Paint(kRed).Lathe({}, {{0.4f, -0.1f}, {0.4f, 0.2f}, {0.2f, 0.35f}}, 7).Sphere({0, 0.95f, 0}, 0.15f, 6);
    s.Paint(kWhite).Tube({{0, 0.3f, 0}, {0, 0.9f, 0}}, {0.22f, 0.09f}, 7);
}

void Hut(Sculptor& s, Spot spot) {
    const auto placed = s.At(spot);
    s.Paint(kDarkWood);
    Stilts(s, {1.3f, 1.3f}, kHutFloor, 1);
    s.Paint(kWood).Box({0, kHutFloor, 0}, {3.3f, 0.16f, 3.3f});
    s.Striped({0, kHutFloor, 0}, {{1.25f, 0}, {1.25f, 1.6f}}, 14, Color::Hex(0xE2A964), kWood);
    s.Paint(Color::Hex(0x5A3520)).Box({0, kHutFloor + 0.6f, -1.22f}, {0.62f, 1.1f, 0.1f});
    // Radius of the eaves, and their height above the floor. The lower eaves, at 2.2, hang below
    // the wall's top at 2.5, so no gap opens under the thatch.
    for (const Vec2& tier : {Vec2(2.05f, 1.3f), Vec2(1.35f, 1.95f)}) {
        const float eaves = kHutFloor + tier.y;
        s.Paint(kThatch.Shaded(0.85f), eaves, Color::Hex(0xFBDD8A), eaves + 1);
        s.Faceted([&] { s.Rugged({{tier.x, eaves}, {0, eaves + 1.3f}}, 12, 0.06f); });
    }
}

void Jetty(Sculptor& s, Vec2 from, Vec2 to) {
    constexpr float kPlank = 0.45f;
    // x comes first in atan2 because the turn is measured from +z: a jetty heading along +x gets
    // 90 degrees, and its planks can be laid along local z.
    const auto placed = s.At({from.x, from.y, glm::degrees(std::atan2(to.x - from.x, to.y - from.y))});
    // A plank starts every 0.45 m until the far end is reached: a 2 m jetty gets five, the last at
    // 1.8. Equal ends give none.
    for (int plank = 0; plank * kPlank < glm::distance(from, to); ++plank) {
        s.Paint(kWood.Shaded(plank % 2 == 0 ? 1.1f : 0.98f))
            .Box({0, kHutFloor - 0.06f, plank * kPlank}, {1.3f, 0.1f, kPlank * 0.94f});
        if (plank % 4 != 0) continue;
        for (const float x : {-0.65f, 0.65f})
            s.Paint(kDarkWood).Cylinder({x, 0, plank * kPlank}, {x, kHutFloor + 0.3f, plank * kPlank}, 0.09f, 5);
    }
}

void Torch(Sculptor& s, Spot spot) {
    const auto placed = s.At(spot);
    s.Paint(kDarkWood).Rod({}, {0, 1.5f, 0}, 0.045f);
    s.Paint(kWood).Lathe({}, {{0.05f, 1.4f}, {0.16f, 1.75f}, {0, 1.75f}}, 6);
    s.Paint(Color::Hex(0xFFE45C), 1.8f, Color::Hex(0xFF5A1E), 2.3f);
    s.Glowing([&] {
        // The flame starts just inside the bowl, whose top is at 1.75, and reaches 2.34.
        // kTorchFlameHeight in the header lies within that span, so move them together.
        s.Fluttering(0.09f, [&] { s.Lathe({}, {{0.08f, 1.74f}, {0.17f, 1.92f}, {0.08f, 2.14f}, {0, 2.34f}}, 5); });
    });
}
