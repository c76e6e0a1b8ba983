/*
 * Builds a rooftop court at dusk over a city. BuildSkylineRoof lays the tiled roof and the painted
 * sports floor, adds gear and crowd, and then passes the terrace, the skyline, the light halos and
 * the sky to the stage. The roof's rectangle and the mast list are shared between drawing
 * functions, so that kerb, neon, light strings and halos line up. The skyline is partly random and
 * draws its variation from the sculptor's dice.
 */
#include "content/courts/places/toolbox.h"

namespace {

constexpr Rect kRoof{{-9.2f, -30}, {9.2f, 17.5f}};
constexpr Rect kSportsFloor{{-4.6f, -9.2f}, {4.6f, 9.2f}};
constexpr Color kNeonPink = Color::Hex(0xFF5FC8);
constexpr Color kNeonBlue = Color::Hex(0x55F0FF);
constexpr std::array<Vec3, 4> kMasts{{{-6.9f, 3.8f, 5}, {-5.6f, 4.8f, 16.8f}, {5.6f, 4.8f, 16.8f}, {6.9f, 3.8f, 5}}};

void SportsFloor(Sculptor& s) {
    constexpr Color kApron = Color::Hex(0x4D56C0);
    constexpr Color kPlayingArea = Color::Hex(0x3FB4C4);
    s.Paint(kApron);
    // Four strips frame the 7 by 14 playing area without overlapping. The side ones span x 3.5 to
    // 4.6 and stop at z 7; the end ones span z 7 to 9.2 over the full 9.2 width, corners included.
    // Together they fill kSportsFloor.
    for (const float side : {-1.0f, 1.0f})
        s.Plane({side * 4.05f, 0, 0}, {1.1f, 14}).Plane({0, 0, side * 8.1f}, {9.2f, 2.2f});
    // The shade depends on the point, from 1.1 at the centre to about 0.94 at the corners, which
    // is why the sheet below is cut into a grid.
    s.Paint([&](Vec3 point) { return kPlayingArea.Shaded(1.1f - 0.02f * glm::length(point)); });
    s.Sheet(4, 6, [](float u, float v) { return Vec3(7 * u - 3.5f, 0, 14 * v - 7); });
    s.Paint(kPlayingArea.Shaded(1.2f));
    for (const float z : {-3.5f, 3.5f}) s.Plane({0, 0.008f, z}, {7, 0.07f});
    // Lays the stars flat, slightly above the apron, in the middle of the near end strip.
    const auto lying = s.Place({0, 0.004f, -8.2f}, {90, 0, 0});
    // Seven stars shrink outwards: the middle one has size 0.42, the outer ones, 2.85 to each
    // side, 0.24.
    for (int star = -3; star <= 3; ++star)
        s.Paint(kApron.Shaded(1.3f)).Star({star * 0.95f, 0, 0}, 0.42f - std::abs(star) * 0.06f);
}

void Terrace(Sculptor& s) {
    s.Paint(Color::Hex(0x9A8FCB));
    Kerb(s, kRoof, 0.8f, 0.45f);
    s.Glowing([&] {
        s.Paint(kNeonPink).Box({0, 0.62f, kRoof.max.y - 0.25f}, {kRoof.Width(), 0.1f, 0.06f});
        for (const float side : {-1.0f, 1.0f})
            s.Paint(kNeonBlue).Box({side * (kRoof.max.x - 0.25f), 0.62f, 6}, {0.06f, 0.1f, 23});
    });
    for (const Vec3& mast : kMasts) Pole(s, mast, kInk);
    // Four masts carry three strings. The halos walk the same pairs in BuildSkylineRoof, so keep
    // both loops alike.
    for (size_t i = 1; i < kMasts.size(); ++i) StringLights(s, kMasts[i - 1], kMasts[i]);
    WaterTank(s, {-7.4f, 15.2f});
    AirVent(s, {7.4f, 10.4f, 70});
    AirVent(s, {-5.5f, -1.6f, 90});
    Parasol(s, {7.2f, 14.8f, 160}, kNeonPink);
    for (const Spot& spot :
         Spots{{-5.3f, 0.6f}, {5.3f, -1.9f}, {-7.2f, 8.4f, 0, 1.3f}, {7.0f, 7.2f, 0, 1.3f}, {-7.0f, 11, 0, 1.1f}})
        Planter(s, spot);
}

// Each row is farther, taller and paler, with a dip in the middle through which the sky shows.
void Skyline(Sculptor& s) {
    struct Row {
        float distance;
        float height;
        float width;
        Color color;
    };
    for (const Row& row : {Row{36, -3.5f, 5.2f, Color::Hex(0x4B4696)},
                           {58, 0.5f, 5.6f, Color::Hex(0x5650A8)},
                           {90, 4.5f, 6.4f, Color::Hex(0x6659B4)}}) {
        const float reach = (row.distance + 16) * 0.45f;
        // The step is at least 1.12 row widths and a tower is at most one wide, so towers of a row
        // don't overlap. The first row reaches 52 * 0.45 = 23.4 to each side.
        for (float x = -reach; x < reach; x += row.width * s.dice.Range(1.12f, 1.35f)) {
            // Tops rise by 11 from the middle to the ends of the row. In the first row that is
            // from -3.5 to 7.5, before the dice move them.
            const float top = row.height + 11.0f * std::abs(x) / reach + s.dice.Range(-2.5f, 3.0f);
            Tower(s, {x, top, row.distance + s.dice.Range(-4, 4)}, row.width * s.dice.Range(0.8f, 1),
                  row.color.Shaded(s.dice.Range(0.88f, 1.12f)));
        }
    }
    for (const Vec3& landmark : {Vec3(-27, 27, 108), Vec3(-11, 19, 114), Vec3(29, 23, 110)}) {
        Tower(s, landmark, 7, Color::Hex(0x6659B4));
    }
    s.Paint(Color::Hex(0x7462BC));
    // These panes are 66 tall and centred between -30 and -17, so their tops lie between 3 and 16
    // and their feet are hidden below the ground at -38.
    for (float x = -100; x < 100; x += 8) s.Pane({x, s.dice.Range(-30, -17), 170}, {s.dice.Range(6, 9), 66});
    // Centred on z 60 and 220 deep, the ground ends at z 170, right at the row of panes.
    s.Paint(Color::Hex(0x241F58)).Plane({0, -38, 60}, {260, 220});
}

}  // namespace

void BuildSkylineRoof(Stage& stage) {
    stage.Light({.toSun = {0.5f, 0.8f, -0.42f},
                 .sun = {1.0f, 0.95f, 0.97f},
                 .shade = {0.66f, 0.62f, 0.90f},
                 .bounce = {0.95f, 0.8f, 0.85f},
                 .rim = {0.4f, 0.2f, 0.42f},
                 .groundShadow = {0.7f, 0.66f, 0.86f},
                 .shadowCentre = {0, 4},
                 .shadowSpan = 32,
                 .zenith = Color::Hex(0x3A2F96),
                 .horizon = Color::Hex(0xF286A6),
                 .skyBlendHeight = 0.3f,
                 .hazeStart = 55,
                 .hazeEnd = 330});
    AddFloor(stage, {kRoof, kSportsFloor, "tiles", 2.3f, Color::Hex(0x6E68A8)});
    stage.Markings(SportsFloor);
    AddCourtGear(stage, {.tape = kWhite, .pads = kNeonPink, .boards = Color::Hex(0x5234B8), .glow = 0.7f});
    AddCrowd(stage, {.stands = {{{0, 11.6f}, 16, 5}},
                     .turnout = 0.92f,
                     .steps = Color::Hex(0x4A4590),
                     .benches = kTeal,
                     .rails = kSteel,
                     .dimming = {0.88f, 0.84f, 0.96f},
                     .figure = Figure::Bust});
    stage.Props(Terrace);
    stage.Backdrop(Skyline);
    stage.Halos([](Sculptor& s) {
        for (size_t i = 1; i < kMasts.size(); ++i) StringLightHalos(s, kMasts[i - 1], kMasts[i]);
    });
    stage.Sky([](Sculptor& s) {
        Stars(s, 70);
        Orb(s, {4.5f, 4.2f}, 1.3f, Color::Hex(0xFFF3D0));
    });
}
