/*
 * Builds a sunny beach court with sea, islands and boats behind it. BuildPalmBeach sets the light,
 * lays sand and coast, adds gear and crowd, and then passes the drawing functions to the stage.
 * What stands on the beach becomes props, towels become ground markings, and the boats and buoys
 * share one bobbing group.
 */
#include "content/courts/places/toolbox.h"

namespace {

void Courtside(Sculptor& s) {
    Cooler(s, {-4.75f, -1.3f, -70}, kSky);
    Surfboard(s, {-5.2f, 0.7f, -25}, kTeal);
    SwimRing(s, {4.75f, -2.0f, 0, 0.8f}, kRed);
    Starfish(s, {-4.15f, -4.6f, 20}, kPink);
    Starfish(s, {2.4f, -8.6f, 50, 0.8f}, kOrange);
    for (const Spot& spot : Spots{{4.3f, -4.4f}, {-4.6f, -2.9f}, {-3.0f, -8.9f}, {6.4f, 2.6f, 0, 1.4f}})
        GrassTuft(s, spot);
    FeatherFlag(s, {-6.5f, 4.2f}, kRed);
    FeatherFlag(s, {6.2f, 4.2f}, kTeal);
}

void Beach(Sculptor& s) {
    for (const Spot& spot : Spots{{-9.6f, 12.5f, 0, 1.3f},
                                  {-10.8f, 17.5f, 30, 1.0f},
                                  {10.2f, 14.5f, 175, 1.35f},
                                  {8.4f, 7.5f, 200, 0.85f},
                                  {-11.4f, -5.0f, 10, 1.1f}}) {
        Palm(s, spot);
    }
    for (const Spot& spot : Spots{{-7.4f, 7.4f}, {7.6f, 6.2f}, {-9.0f, 9.4f, 0, 1.3f}}) Fern(s, spot);
    Parasol(s, {-2.6f, 15.6f}, kRed);
    Lounger(s, {-1.5f, 14.8f, 15}, kTeal);
    Parasol(s, {2.4f, 16.6f, 140}, kBlue);
    Sandcastle(s, {0.6f, 13.0f, 20});
    BeachBall(s, {-4.4f, 17.2f});
    LifeguardTower(s, {6.6f, 18.6f, 18});
    Surfboard(s, {-6.0f, 17.6f}, kYellow);
    Surfboard(s, {-6.8f, 17.4f}, kPink);
    for (const Spot& spot : Spots{{-11.5f, 22.5f, 0, 2.2f}, {-9.8f, 22.4f, 0, 1.1f}, {12.4f, 22.8f, 0, 1.8f}}) {
        Rock(s, spot, Color::Hex(0xB9AFA6));
    }
}

void Islands(Sculptor& s) {
    Island(s, {-30, 125, 0, 1.25f});
    Island(s, {62, 230, 180, 1.9f});
    Island(s, {-150, 190, 0, 2.5f});
    Mound(s, {19, 0, 74}, {7, 1.4f, 4}, Color::Hex(0xB9AFA6), Color::Hex(0x7CCB55));
    // Shares the mound's x and z. Its base is at 1.1, below the mound's 1.4, so the foot is sunk
    // in the rock and does not hover over it.
    Lighthouse(s, {19, 74, 0, 0.85f, 1.1f});
}

void Boats(Sculptor& s) {
    Sailboat(s, {-5.5f, 48, 10}, kRed);
    Sailboat(s, {9, 105, -15, 1.3f}, kYellow);
    for (const Spot& spot : Spots{{-10, 33}, {3.5f, 35}, {12, 32}}) Buoy(s, spot);
}

}  // namespace

void BuildPalmBeach(Stage& stage) {
    stage.Light({.toSun = {-0.55f, 0.8f, -0.3f}, .shadowCentre = {0, 6}, .shadowSpan = 38});
    AddSand(stage, {.area = {{-60, -45}, {60, 28}}});
    // The outline must stay within the sand laid above: it goes out to z 26 and x 58, and the sand
    // ends at 28 and 60. Boats and buoys start at z 32, past its farthest point.
    AddCoast(stage, {{-58, -43}, {-58, 12}, {-24, 26}, {-9, 22}, {0, 20}, {9, 23.5f}, {22, 24}, {58, 10}, {58, -43}},
             {});
    AddFootprints(stage, Color::Hex(0xB98444));
    AddCourtGear(stage, {.tape = kRed, .pads = kYellow, .boards = kBlue});
    AddCrowd(stage, {.stands = {{{-5.6f, 11.2f, -24}, 6, 3}, {{5.6f, 11.2f, 24}, 6, 3}}, .turnout = 0.75f});
    stage.Props(Courtside);
    stage.Props(Beach);
    stage.Markings([](Sculptor& s) {
        Towel(s, {1.9f, 15.2f, -20}, kYellow);
        Towel(s, {-5.1f, -2.6f, 8}, kPink);
    });
    stage.Backdrop(Islands);
    stage.Bobbing(0.08f, Boats);
    stage.Clouds([](Sculptor& s) {
        CloudBank(s, kWhite, Color::Hex(0xD3ECFB));
        // The first element has to name its type, since the loop deduces the list's type from it;
        // the plain braces after it are then converted to Bearing.
        for (const Bearing bearing : {Bearing{-6, 4.2f}, {-4, 5.0f}, {9, 6.5f}}) Gull(s, bearing, kWhite);
    });
}
