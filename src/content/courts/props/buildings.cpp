/*
 * Sculpts single buildings and small props from simple solids. Functions that take a Spot place
 * the sculptor there first, so the measures that follow are local, with the foot at y 0 and the
 * front towards -z. Paint stays in force until the next call, and some shapes roll the sculptor's
 * dice, so the order of calls matters for both colours and random results.
 */
#include "content/courts/props/buildings.h"

#include "content/courts/props/plants.h"

using namespace Paints;

namespace {

constexpr float kTowerDepth = 42.0f;
constexpr Vec2 kWindowPitch{0.95f, 1.25f};
constexpr int kWindowRows = 11;

void Windows(Sculptor& s, float width, Color wall) {
    // A width of 6 gives 6.32 - 0.4, cut down to 5 columns, which are then centred on the wall.
    // Below a width of about 1.33 there are none.
    const int columns = static_cast<int>(width / kWindowPitch.x - 0.4f);
    for (int row = 0; row < kWindowRows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (!s.dice.Chance(0.5f)) continue;
            const Color light = s.dice.Chance(0.8f) ? Color::Hex(0xFFD77A) : Color::Hex(0x9BE8FF);
            // Rows count down from the roof, from -1.25 to -13.75, so only the upper part of the
            // tower has windows. The pane stands 0.05 in front of the wall.
            const Vec2 place = Vec2(column - (columns - 1) / 2.0f, -1 - row) * kWindowPitch;
            s.Paint(Lerp(wall, light, s.dice.Range(0.35f, 1))).Pane(Vec3(place, -width / 2 - 0.05f), {0.5f, 0.66f});
        }
    }
}

void RoofSlope(Sculptor& s) {
    // Starts at the ridge and tilts down one side only; Chalet mirrors it for the other. The
    // snow's underside at 0.05 dips into the wood's top at 0.08, which leaves no gap.
    const auto sloped = s.Place({0, 3.75f, 0}, {0, 0, -36});
    s.Paint(kDarkWood).Box({1.5f, 0, 0}, {3.1f, 0.16f, 4.3f});
    s.Paint(kWhite).RoundedBox({1.45f, 0.22f, 0}, {3.3f, 0.34f, 4.4f}, 0.15f, 1);
}

}  // namespace

void Tower(Sculptor& s, Vec3 top, float width, Color color) {
    const auto placed = s.Place(top);
    s.Paint(color.Shaded(0.55f), -kTowerDepth, color, 0).Box({0, -kTowerDepth / 2, 0}, {width, kTowerDepth, width});
    s.Glowing([&] { Windows(s, width, color); });
    const float crown = s.dice.Range(0.5f, 1.8f);
    s.Paint(color.Shaded(1.15f)).Box({0, crown / 2, 0}, {width * 0.6f, crown, width * 0.6f});
    // About six towers in ten end here, so whatever is added below appears only on the rest.
    if (s.dice.Chance(0.6f)) return;
    s.Tube({{0, crown, 0}, {0, crown + 3, 0}}, {0.2f, 0.04f}, 4);
    s.Glowing([&] { s.Paint(kRed).Sphere({0, crown + 3, 0}, 0.2f, 5); });
}

void WaterTank(Sculptor& s, Spot spot) {
    const auto placed = s.At(spot);
    s.Paint(kInk);
    for (int leg = 0; leg < 4; ++leg) {
        s.Rod(Around(leg * 90.0f + 45, 1.15f), Around(leg * 90.0f + 45, 0.95f, 1.7f), 0.07f, 4);
        s.Rod(Around(leg * 90.0f + 45, 1.12f, 0.2f), Around(leg * 90.0f + 135, 0.95f, 1.6f), 0.035f, 3);
    }
    for (const float y : {2.0f, 3.0f}) s.Rod({0, y, 0}, {0, y + 0.09f, 0}, 1.14f, 14);
    s.Striped({}, {{1.1f, 1.6f}, {1.1f, 3.5f}}, 14, kWood, kWood.Shaded(0.88f));
    s.Paint(Color::Hex(0xB8485E)).Lathe({}, {{1.3f, 3.45f}, {0, 4.3f}}, 14);
}

void AirVent(Sculptor& s, Spot spot) {
    const auto placed = s.At(spot);
    s.Paint(kSteel).RoundedBox({0, 0.35f, 0}, {1.4f, 0.7f, 0.8f}, 0.06f, 1);
    for (const float x : {-0.34f, 0.34f}) {
        // The box ends at 0.70, the disc lies at 0.71 and the blades at 0.72: the small steps keep
        // the surfaces from flickering through each other.
        s.Paint(kInk).Disc({x, 0.71f, 0}, 0.28f, 10);
        s.Paint(kSteel).Plane({x, 0.72f, 0}, {0.5f, 0.08f}).Plane({x, 0.72f, 0}, {0.08f, 0.5f});
    }
}

void Planter(Sculptor& s, Spot spot) {
    const auto placed = s.At(spot);
    s.Paint(kCream).Lathe({}, {{0.3f, 0}, {0.42f, 0.55f}, {0.42f, 0.55f}, {0, 0.5f}}, 8);
    Fern(s, {.size = 0.85f, .y = 0.5f});
}

void Chalet(Sculptor& s, Spot spot) {
    constexpr float kFront = -1.75f;
    const auto placed = s.At(spot);
    for (int log = 0; log < 6; ++log)
        s.Paint(kWood.Shaded(log % 2 == 0 ? 0.8f : 0.95f)).Box({0, 0.19f + log * 0.38f, 0}, {4, 0.38f, 3.5f});
    // Six logs of 0.38 reach 2.28, where the gable begins, so a change to the logs must move it
    // too.
    s.Paint(kWood).Triangle({-2, 2.28f, kFront}, {0, 3.7f, kFront}, {2, 2.28f, kFront});
    s.Paint(kRed).Pane({0, 0.75f, kFront - 0.02f}, {0.8f, 1.5f});
    for (const Vec2& window : {Vec2(-1.2f, 1.25f), Vec2(1.2f, 1.25f), Vec2(0, 2.7f)}) {
        s.Paint(kCream).Pane(Vec3(window, kFront - 0.02f), {0.86f, 0.78f});
        s.Glowing([&] {
            s.Paint(kOrange, window.y - 0.4f, kLamplight, window.y + 0.3f)
                .Pane(Vec3(window, kFront - 0.04f), {0.68f, 0.6f});
        });
    }
    for (const float side : {-1.0f, 1.0f}) {
        const auto mirrored = s.Place({}, {}, {side, 1, 1});
        RoofSlope(s);
    }
    s.Paint(Color::Hex(0x8C93AD)).Box({1.1f, 3.7f, 0.4f}, {0.55f, 1.3f, 0.55f});
}

void Snowman(Sculptor& s, Spot spot) {
    const auto placed = s.At(spot);
    s.Paint(kWhite).Sphere({0, 0.38f, 0}, 0.5f, 12).Sphere({0, 1.0f, 0}, 0.37f, 12).Sphere({0, 1.5f, 0}, 0.28f, 12);
    s.Paint(kRed).Torus({0, 1.28f, 0}, 0.24f, 0.14f, 10, 4).Box({0.14f, 1.08f, -0.35f}, {0.13f, 0.4f, 0.05f});
    s.Paint(kOrange).Cone({0, 1.5f, -0.24f}, {0, 1.48f, -0.56f}, 0.055f, 0, 5);
    s.Paint(kInk).Lathe({0, 1.7f, 0},
                        {{0.32f, 0}, {0.19f, 0.04f}, {0.19f, 0.04f}, {0.21f, 0.34f}, {0.21f, 0.34f}, {0, 0.34f}}, 9);
    for (const float side : {-1.0f, 1.0f}) {
        s.Paint(kInk).Sphere({side * 0.1f, 1.59f, -0.24f}, 0.04f, 4);
        s.Paint(kDarkWood).Rod({side * 0.3f, 1.05f, 0}, {side * 0.8f, 1.4f, 0}, 0.028f, 4);
    }
}

void Skis(Sculptor& s, Spot spot, Color color) {
    const auto placed = s.At(spot);
    for (const float lean : {-14.0f, 14.0f}) {
        // The skis cross without cutting into each other: they are set 0.056 apart in z, and each
        // is 0.05 thick.
        const auto crossed = s.Place({0, 0.75f, lean * 0.002f}, {0, 0, lean});
        s.Paint(color).Ellipsoid({}, {0.085f, 1.0f, 0.025f}, 8);
    }
}

void CableCar(Sculptor& s, Vec3 from, Vec3 to) {
    s.Paint(kInk).Rod(from, to, 0.04f, 3);
    for (const float along : {0.22f, 0.48f, 0.74f}) {
        const auto hung = s.Place(Lerp(from, to, along));
        s.Paint(kInk).Rod({}, {0, -0.7f, 0}, 0.05f, 3);
        s.Paint(kRed).RoundedBox({0, -1.2f, 0}, {1.4f, 1.15f, 1.0f}, 0.25f, 1);
        s.Paint(Color::Hex(0xC8F0FF)).Pane({0, -1.05f, -0.52f}, {0.95f, 0.4f});
    }
}

void Lighthouse(Sculptor& s, Spot spot) {
    const auto placed = s.At(spot);
    for (int band = 0; band < 5; ++band) {
        // Each band narrows by 0.09 over its height and the next starts 0.09 narrower, so the
        // edges meet. Five bands of 1.2 end at 6, where the lantern sits.
        const float radius = 1.1f - band * 0.09f;
        s.Paint(band % 2 == 0 ? kWhite : kRed).Lathe({0, band * 1.2f, 0}, {{radius, 0}, {radius - 0.09f, 1.2f}}, 10);
    }
    s.Glowing([&] { s.Paint(kLamplight).Rod({0, 6, 0}, {0, 6.8f, 0}, 0.5f, 8); });
    s.Paint(kRed).Cylinder({0, 5.95f, 0}, {0, 6.1f, 0}, 0.95f, 10).Cone({0, 6.8f, 0}, {0, 7.6f, 0}, 0.75f, 0, 10);
}

void Kerb(Sculptor& s, Rect area, float height, float thickness) {
    const Vec2 centre = area.Center();
    // The walls are centred on the area's edge. Sides are shortened and ends lengthened by one
    // thickness, so the corners meet without overlap: a 9 by 25 area at 0.24 gets sides of 24.76
    // and ends of 9.24. No colour is set here, so the caller has to paint first.
    for (const float x : {area.min.x, area.max.x})
        s.Box({x, height / 2, centre.y}, {thickness, height, area.Height() - thickness});
    for (const float z : {area.min.y, area.max.y})
        s.Box({centre.x, height / 2, z}, {area.Width() + thickness, height, thickness});
}
