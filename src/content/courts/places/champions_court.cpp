/*
 * Builds a stadium around a sandpit, with a trophy on a stepped podium at the far end.
 * BuildChampionsCourt lays sand and tiles, adds gear and crowd, and then passes the drawing
 * functions to the stage. Podium, Niche and the trophy are lined up on x 0, while Arcade repeats
 * one bay along a curve on both sides. The constants at the top tie together pieces that are drawn
 * by separate calls.
 */
#include "content/courts/places/toolbox.h"

namespace {

// The glow in the sky and the rays both use this bearing. The light's own toSun is set separately,
// so shadows don't follow a change here.
constexpr Bearing kSun{0, 1.0f};
// Sand, tiled floor and kerb all take this rectangle, so their edges meet only while they share
// it.
constexpr Rect kSandpit{{-6.2f, -16}, {6.2f, 10.9f}};
constexpr Color kCrimson = Color::Hex(0xC42B3E);
constexpr Color kMarble = Color::Hex(0xFFF0D6);
constexpr Spot kCup{0, 18.6f, 0, 1.15f, 3.4f};

// One bay of the arcade that crowns the stands: two piers, an arch and a banner.
void Bay(Sculptor& s, int index) {
    constexpr float kWidth = 2.3f, kSpring = 5.9f, kTop = 7.2f, kRadius = 0.85f;
    s.Paint(kCrimson.Shaded(0.55f)).Pane({0, kTop / 2, 0.25f}, {kWidth, kTop});
    s.Paint(kMarble).Box({0, 2.2f, 0}, {kWidth, 4.4f, 0.6f});
    for (const float side : {-1.0f, 1.0f}) s.Box({side * 1.0f, kTop / 2, 0}, {0.32f, kTop, 0.62f});
    // Fills the wall between arch and cornice. The lower edge follows the half circle and the
    // upper one stays at 7.2: at u 0 the edge is at 5.9, at u 0.5 it is at 6.75.
    s.Sheet(8, 1, [](float u, float v) {
        return Vec3(-std::cos(u * kPi) * kRadius, v > 0 ? kTop : kSpring + std::sin(u * kPi) * kRadius, -0.3f);
    });
    s.Paint(kYellow).Box({0, kTop, 0}, {kWidth + 0.05f, 0.24f, 0.85f});
    s.Paint(kCrimson).Pane({kWidth / 2, 6.0f, -0.4f}, {0.5f, 1.9f});
    s.Paint(kYellow).Star({kWidth / 2, 5.5f, -0.42f}, 0.2f);
    Pennant(s, {kWidth / 2, 0, 0, 0.9f, kTop}, index % 2 == 0 ? kCrimson : kBlue);
}

void Arcade(Sculptor& s) {
    for (const float side : {-1.0f, 1.0f}) {
        // The left wing is the right one mirrored by a scale of -1 in x, so both come from the
        // same bay positions.
        const auto wing = s.Place({}, {}, {side, 1, 1});
        for (int bay = 0; bay < 7; ++bay) {
            // Bearings run from 12.5 to 58.1 degrees, which leaves the middle open for the niche.
            // A step of 7.6 degrees at radius 17.2 is about 2.28 m, just under a bay's width of
            // 2.3, so neighbours touch.
            const float bearing = 12.5f + bay * 7.6f;
            const Vec3 foot = Around(90 - bearing, 17.2f) + kForward * 4.5f;
            const auto placed = s.At({foot.x, foot.z, bearing});
            Bay(s, bay);
        }
    }
}

// The dark niche that the cup stands against.
void Niche(Sculptor& s) {
    s.Paint(kInk, 2, kBlue, 8).Pane({0, 3, 21.4f}, {5.4f, 6});
    s.Sheet(12, 1,
            [](float u, float v) { return Vec3(-std::cos(u * kPi) * 2.7f, 6 + v * std::sin(u * kPi) * 2.7f, 21.4f); });
    std::vector<Vec3> arch{{-2.7f, 0, 21.3f}};
    // Thirteen points, 15 degrees apart, carry the tube over the half circle from the left
    // springing to the right one; the feet are added before and after.
    for (int step = 0; step <= 12; ++step)
        arch.push_back(Vec3(0, 6, 21.3f) + AngleAxis(step * -15.0f, kForward) * Vec3(-2.7f, 0, 0));
    arch.emplace_back(2.7f, 0, 21.3f);
    s.Paint(kMarble).Tube(arch, {0.28f}, 6);
}

void Podium(Sculptor& s) {
    for (int step = 0; step < 8; ++step) {
        const float top = 0.3f * (step + 1);
        const float z = 12.2f + step * 0.6f;
        s.Paint(kMarble).Box({0, top / 2, z}, {3.7f, top, 0.6f});
        // The carpet is raised by 2 cm and brought forward by 2 cm, or its faces would coincide
        // with the marble's.
        s.Paint(kCrimson).Box({0, top / 2 + 0.02f, z - 0.02f}, {1.9f, top, 0.6f});
    }
    s.Paint(kMarble).Cylinder({0, 0, kCup.z}, {0, 2.6f, kCup.z}, 2.3f, 16);
    s.Paint(kInk).Cylinder({0, 2.6f, kCup.z}, kCup.Position(), 1.4f, 16);
    // Height and depth match the seventh step: at step 6, z is 12.2 + 3.6 = 15.8 and the top is
    // 0.3 * 7 = 2.1. At 1.5 from the middle the torches stand clear of the carpet, which ends at
    // 0.95.
    for (const float side : {-1.0f, 1.0f}) Torch(s, {side * 1.5f, 15.8f, 0, 0.9f, 2.1f});
}

void Courtside(Sculptor& s) {
    s.Paint(kYellow);
    Kerb(s, kSandpit, 0.14f, 0.2f);
    Planter(s, {-5.2f, 0.4f});
    Planter(s, {5.1f, -1.9f});
    Cooler(s, {-4.9f, -1.6f, -80}, kCrimson);
}

}  // namespace

void BuildChampionsCourt(Stage& stage) {
    stage.Light({.toSun = {0.55f, 0.72f, -0.4f},
                 .sun = {1.06f, 1.0f, 0.88f},
                 .shade = {0.78f, 0.68f, 0.80f},
                 .rim = {0.45f, 0.34f, 0.12f},
                 .groundShadow = {0.78f, 0.68f, 0.74f},
                 .shadowCentre = {0, 4},
                 .shadowSpan = 34,
                 .zenith = Color::Hex(0xE8553F),
                 .horizon = Color::Hex(0xFF9C4A),
                 .skyGlow = {0.1f, 0.17f, 0.1f},
                 .toSkyGlow = kSun.Direction(),
                 .hazeStart = 40,
                 .hazeEnd = 260});
    AddSand(stage, {kSandpit, Color::Hex(0xFCE8B4), Color::Hex(0xF3D08A)});
    AddFloor(stage, {{{-24, -30}, {24, 23}}, kSandpit, "tiles", 2.3f, kCrimson.Shaded(0.85f)});
    AddCourtGear(stage, {.tape = kCrimson, .pads = kYellow, .boards = Color::Hex(0x1C4C9C)});
    AddCrowd(stage, {.stands = {{{-5.0f, 11.9f, -10}, 10, 9},
                                {{5.0f, 11.9f, 10}, 10, 9},
                                {{-10.2f, 10.2f, -35}, 6, 8},
                                {{10.2f, 10.2f, 35}, 6, 8},
                                {{-7.0f, 5.6f, -90}, 9, 2},
                                {{7.0f, 5.6f, 90}, 9, 2}},
                     .turnout = 1,
                     .steps = kCrimson.Shaded(0.75f),
                     .benches = kCrimson,
                     .rails = kYellow,
                     .dimming = {0.92f, 0.8f, 0.78f},
                     .figure = Figure::Bust});
    stage.Props(Courtside);
    stage.Backdrop(Podium);
    stage.Backdrop(Niche);
    stage.Backdrop(Arcade);
    stage.Backdrop([](Sculptor& s) { Trophy(s, kCup); })
        .material->SetFloat("_Gloss", 0.55f)
        .SetFloat("_Rim", 1)
        .SetColor("_Emission", {0.16f, 0.12f, 0});
    stage.Bobbing(0.3f, [](Sculptor& s) {
        HotAirBalloon(s, {-11, 62, 0, 1.1f, 10.5f}, kBlue, kCream);
        HotAirBalloon(s, {15, 80, 0, 1.1f, 12}, kCrimson, kCream);
    });
    stage.Sky([](Sculptor& s) { SunRays(s, kSun, kLamplight.WithAlpha(0.6f)); });
    AddWeather(stage,
               {.count = 200, .flakeMetres = 0.1f, .fall = 1.0f, .tumble = 4, .colors = {kYellow, kWhite, kRed, kSky}});
}
