/*
 * Builds a pier at sunset, with a fairground behind the deck and a headland out at sea. The entry
 * point lays the ground and the sea, then passes the sculpting functions to the stage. One lamp
 * list drives the posts, the strings between them and the halos, and the wheel's fixed frame and
 * turning part share one hub, so these have to keep reading the same constants.
 */
#include "content/courts/places/toolbox.h"

namespace {

// Places the visible sun and the glow around it. The light's own direction, `toSun`, is set apart,
// so moving this leaves the shadows as they are.
constexpr Bearing kSun{-6.5f, 1.3f};
constexpr Rect kDeck{{-9, -30}, {9, 18}};
constexpr Rect kSandpit{{-4.5f, -16}, {4.5f, 9.0f}};
constexpr Rect kFairground{{2.5f, 18}, {16, 40}};
constexpr Vec3 kWheelHub{8.6f, 5.9f, 35};
constexpr float kSeaLevel = -2.2f;
constexpr Color kBoards = Color::Hex(0xC9885E);
constexpr std::array<Spot, 4> kLamps{{{-7.9f, 6.5f}, {-7.6f, 17.4f}, {2.0f, 17.4f}, {7.4f, 8.0f}}};

// Matches the centre of the globe that LampPost makes, as long as the spots are not scaled, since
// the height is added as it is.
Vec3 LampOf(size_t index) { return kLamps[index].Position() + kUp * kLampHeight; }

void Promenade(Sculptor& s) {
    s.Paint(kCream);
    Kerb(s, kSandpit, 0.14f, 0.24f);
    Railing(s, {kDeck.min.x, -6}, {kDeck.min.x, kDeck.max.y}, kCream);
    Railing(s, {kDeck.max.x, -6}, kDeck.max, kCream);
    // Stops at the fairground's corner, x 2.5, which leaves the way open from there to the deck's
    // right edge at 9.
    Railing(s, {kDeck.min.x, kDeck.max.y}, kFairground.min, kCream);
    for (const Spot& lamp : kLamps) LampPost(s, lamp);
    for (size_t i = 0; i + 1 < kLamps.size(); ++i) StringLights(s, LampOf(i), LampOf(i + 1));
    Balloons(s, {-5.3f, 0.6f, 0, 0.85f});
    SwimRing(s, {-5.2f, -1.6f}, kRed);
    Planter(s, {5.3f, -1.8f});
}

void Fairground(Sculptor& s) {
    const Vec2 middle = kFairground.Center();
    s.Paint(kBoards.Shaded(0.9f)).Box({middle.x, -0.2f, middle.y}, {kFairground.Width(), 0.38f, kFairground.Height()});
    Railing(s, kFairground.min, {kFairground.min.x, kFairground.max.y}, kCream);
    Railing(s, {kFairground.min.x, kFairground.max.y}, kFairground.max, kCream);
    s.Paint(Color::Hex(0x4A2A55));
    // The length of 22 takes eight steps of 2.75, which a float holds exactly, so the ninth pile
    // lands on the far edge.
    for (float z = kFairground.min.y; z <= kFairground.max.y; z += 2.75f)
        s.Rod({2.7f, kSeaLevel, z}, {2.7f, 0, z}, 0.2f);
    Booth(s, {5.4f, 22.5f}, kPink);
    Booth(s, {10.2f, 21.5f}, kTeal);
    Booth(s, {12.6f, 28, 0, 1.2f}, kViolet);
    Balloons(s, {7.8f, 25});
    BigWheelFrame(s, kWheelHub);
}

void Headland(Sculptor& s) {
    const Color low = Color::Hex(0x4B2A78), high = Color::Hex(0x7A3F8F);
    Mound(s, {-52, kSeaLevel, 130}, {24, 10, 12}, low, high);
    Mound(s, {-30, kSeaLevel, 112}, {11, 3, 6}, low, high);
    Mound(s, {70, kSeaLevel, 240}, {50, 14, 20}, low, high);
    // The second mound peaks at -2.2 + 3 = 0.8, so a lighthouse standing at 0.4 has its foot
    // buried in it.
    Lighthouse(s, {-28.5f, 112, 0, 1.1f, 0.4f});
}

void Lights(Sculptor& s) {
    for (size_t i = 0; i < kLamps.size(); ++i) {
        Halo(s, LampOf(i) - kForward * 0.3f, 1.3f, kOrange.WithAlpha(0.7f));
        // Takes the ends in the same order as Promenade, because bulb colours are counted from the
        // first point; swapped ends could give a bulb a halo of another colour.
        if (i > 0) StringLightHalos(s, LampOf(i - 1), LampOf(i));
    }
}

}  // namespace

void BuildSunsetPier(Stage& stage) {
    stage.Light({.toSun = {-0.75f, 0.62f, 0.12f},
                 .sun = {1.08f, 0.92f, 0.80f},
                 .shade = {0.80f, 0.66f, 0.84f},
                 .rim = {0.5f, 0.3f, 0.15f},
                 .groundShadow = {0.76f, 0.66f, 0.84f},
                 .shadowCentre = {0, 4},
                 .shadowSpan = 34,
                 .zenith = Color::Hex(0x8A3FB8),
                 .horizon = Color::Hex(0xFF8F70),
                 .skyBlendHeight = 0.3f,
                 .skyGlow = {0.35f, 0.33f, 0.04f},
                 .toSkyGlow = kSun.Direction(),
                 .thickestHaze = 0.55f});
    AddSand(stage, {kSandpit, Color::Hex(0xEFE8CC), Color::Hex(0xE8D2B2)});
    AddFloor(stage, {kDeck, kSandpit, "planks", 3.2f, kBoards});
    AddOpenSea(stage, kSeaLevel, {Color::Hex(0x5A4BB0), Color::Hex(0xA24FA6), {0.4f, 0.2f, 0.1f}, kWhite, kWhite, 70});
    AddFootprints(stage, Color::Hex(0xB4745A));
    AddCourtGear(stage, {.tape = Color::Hex(0x7B3FD0), .pads = kViolet, .boards = Color::Hex(0x6233A8), .glow = 0.2f});
    AddCrowd(stage,
             {.stands = {{{-4.6f, 11.6f, -14}, 9, 3}, {{4.6f, 11.6f, 14}, 9, 4}}, .turnout = 0.85f, .benches = kPink});
    stage.Props(Promenade);
    stage.Backdrop(Fairground);
    // BigWheel is modelled around the origin, and the hub places it. With radius 4.7 and the hub
    // at 5.9, the rim clears the ground by 1.2.
    stage.Spinning(kWheelHub, 7, [](Sculptor& s) { BigWheel(s, 4.7f); });
    stage.Backdrop(Headland);
    stage.Bobbing(0.08f, [](Sculptor& s) { Sailboat(s, {-12, 50, 10, 1, kSeaLevel}, kPink); });
    stage.Halos(Lights);
    stage.Sky([](Sculptor& s) { Orb(s, kSun, 2.7f, Color::Hex(0xFFEE9C)); });
    stage.Clouds([](Sculptor& s) {
        for (const Vec3& cloud :
             {Vec3(-15, 4, 8), Vec3(3, 4.5f, 6), Vec3(-6, 12, 10), Vec3(15, 10, 11), Vec3(-30, 8, 12)}) {
            Cloud(s, {cloud.x, cloud.y}, cloud.z, Color::Hex(0xE783B4), Color::Hex(0xFFC08F));
        }
        for (const Bearing bearing : {Bearing{-2, 3.2f}, {-0.5f, 2.3f}}) Gull(s, bearing, Color::Hex(0x5A2A6E));
    });
}
