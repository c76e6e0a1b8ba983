/*
 * Builds a snowbound court with a pine forest, a frozen pond and mountains behind. BuildFrostPeak
 * uses the sand and footprint helpers with snow colours, adds gear and crowd, and then passes the
 * drawing functions to the stage. Courtside and Forest go in as props, Pond as a ground marking
 * and Mountains as a backdrop, so the scenery is split by distance and by whether it lies flat.
 */
#include "content/courts/places/toolbox.h"

namespace {

constexpr Color kSnowShade = Color::Hex(0xDCE9FB);
constexpr Color kIce = Color::Hex(0x8FD8F5);

void Courtside(Sculptor& s) {
    Snowman(s, {-5.0f, 0.3f, -30, 0.95f});
    Skis(s, {5.0f, -1.8f, 20, 0.8f}, kTeal);
    for (const Vec3& drift : {Vec3(-5.3f, 0, -2.6f), Vec3(5.1f, 0, -3.6f), Vec3(-6.9f, 0, 3.5f), Vec3(7.0f, 0, 4)}) {
        Mound(s, drift, {0.9f, 0.32f, 1.4f}, kSnowShade, kWhite);
    }
    for (const Spot& spot : Spots{{-7.4f, 6.6f, 0, 0.9f},
                                  {7.6f, 7.4f, 0, 1.05f},
                                  {-9.9f, 14, 0, 1.4f},
                                  {10.2f, 15, 0, 1.5f},
                                  {-9.2f, -4, 0, 1.2f}})
        Pine(s, spot);
    for (const float side : {-1.0f, 1.0f}) Pole(s, {side * 2.2f, 3.3f, 13.4f}, kRed);
    // Tied to the two poles above, 0.1 below their tops at 3.3. The ends repeat the poles' x and
    // z, so move them together.
    Bunting(s, {-2.2f, 3.2f, 13.4f}, {2.2f, 3.2f, 13.4f});
    Chalet(s, {-6.2f, 22, -20, 1.15f});
}

void Forest(Sculptor& s) {
    Chalet(s, {8.5f, 31, 25});
    for (const Spot& spot : Spots{{-11.5f, 22, 0, 1.2f},
                                  {-10, 28, 0, 1.3f},
                                  {-14, 31, 0, 1.5f},
                                  {-6, 33},
                                  {12.5f, 24, 0, 1.2f},
                                  {14, 33, 0, 1.4f},
                                  {7.6f, 20.5f, 0, 0.8f},
                                  {4.6f, 38},
                                  {-2.5f, 42, 0, 0.9f},
                                  {-17, 42, 0, 1.3f},
                                  {-11, 45, 0, 1.1f},
                                  {11, 44, 0, 1.1f},
                                  {17.5f, 46, 0, 1.3f},
                                  {-20, 22, 0, 1.5f},
                                  {20, 25, 0, 1.5f},
                                  {1.5f, 50, 0, 0.8f}}) {
        Pine(s, spot);
    }
    // The two snowbanks lie behind the last pine, at z 50, and well before the nearest mountain,
    // at z 84, so they cover the bare ground between forest and peaks.
    Mound(s, {-17, 0, 54}, {16, 3.2f, 8}, kSnowShade, kWhite);
    Mound(s, {18, 0, 56}, {15, 2.6f, 8}, kSnowShade, kWhite);
    CableCar(s, {-24, 5.5f, 48}, {24, 12.5f, 52});
}

void Mountains(Sculptor& s) {
    for (const Spot& spot : Spots{{-2, 88, 0, 1.6f},
                                  {-24, 84, 0, 1.25f},
                                  {22, 92, 0, 1.3f},
                                  {-46, 130, 0, 2.3f},
                                  {44, 135, 0, 2.2f},
                                  {14, 160, 0, 2.0f},
                                  {-22, 170, 0, 2.1f},
                                  {-80, 90, 0, 3},
                                  {80, 90, 0, 3}}) {
        SnowyMountain(s, spot);
    }
}

void Pond(Sculptor& s) {
    // Tilting by 90 degrees about x lays the flat shapes on the ground: their y now runs away from
    // the net and their -z points up. The lift of 0.015 keeps the ice from coinciding with the
    // snow.
    const auto placed = s.Place({1.6f, 0.015f, 22}, {90, 0, 0});
    s.Medallion({}, {4.4f, 5.5f}, Color::Hex(0x62BDEE), kIce, 20);
    s.Paint(Color::Hex(0xE4F7FF));
    // Each vector holds the x and y of a streak in the pond's plane and, as its third number, the
    // streak's length, not a depth.
    for (const Vec3& glint : {Vec3(-1.4f, 0.5f, 3.4f), Vec3(-0.4f, -0.2f, 5), Vec3(1.8f, -1, 2.6f)}) {
        // This placement nests in the pond's, so -0.01 raises the streak above the ice, to about
        // 0.025 over the ground, and the 28 degrees turn it within the plane.
        const auto slanted = s.Place({glint.x, glint.y, -0.01f}, {0, 0, -28});
        s.Pane({}, {0.16f, glint.z});
    }
}

}  // namespace

void BuildFrostPeak(Stage& stage) {
    stage.Light({.toSun = {-0.62f, 0.66f, -0.35f},
                 .sun = {1.02f, 1.01f, 1.0f},
                 .shade = {0.68f, 0.76f, 0.95f},
                 .bounce = {0.92f, 0.95f, 1.0f},
                 .groundShadow = {0.68f, 0.77f, 0.94f},
                 .shadowCentre = {0, 9},
                 .shadowSpan = 44,
                 .zenith = Color::Hex(0x3B82E6),
                 .horizon = Color::Hex(0xC9E2FF),
                 .skyBlendHeight = 0.24f,
                 .hazeStart = 40,
                 .hazeEnd = 320});
    // No coast is added here, so the snow itself has to reach past everything that stands on it.
    // It runs to z 180, beyond the farthest mountain at 170, and to 130 on both sides, where the
    // mountains stand no farther out than 80.
    AddSand(stage, {{{-130, -60}, {130, 180}}, Color::Hex(0xF1F7FF), kSnowShade, Color::Hex(0xDDE7F8)});
    AddFootprints(stage, Color::Hex(0x6F93D6));
    AddCourtGear(stage, {.tape = kBlue, .pads = kRed, .boards = Color::Hex(0x2560B8)});
    AddCrowd(stage, {.stands = {{{-5.4f, 11.4f, -18}, 8, 4}, {{5.4f, 11.4f, 18}, 8, 4}},
                     .turnout = 0.95f,
                     .steps = kWood,
                     .benches = kRed,
                     .rails = kDarkWood});
    stage.Props(Courtside);
    stage.Props(Forest);
    stage.Markings(Pond);
    stage.Backdrop(Mountains);
    stage.Clouds([](Sculptor& s) { CloudBank(s, kWhite, Color::Hex(0xD5E6FF)); });
    AddWeather(stage, {.count = 220, .flakeMetres = 0.065f, .fall = 0.9f});
}
