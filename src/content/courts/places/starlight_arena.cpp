/*
 * Builds a night-time arena on a stage. The entry point sets the light, lays sand and floor, adds
 * gear and crowd, then hands the sculpting functions to the stage. The sandpit rectangle is shared
 * by sand, floor and kerb, and the floodlight spots by the solid lamps and their glow, so changing
 * either constant moves what belongs together.
 */
#include "content/courts/places/toolbox.h"

namespace {

constexpr Rect kSandpit{{-6.2f, -16}, {6.2f, 10.9f}};
constexpr Color kNight = Color::Hex(0x2B2A78);
constexpr Color kNeonViolet = Color::Hex(0xC45CFF);
constexpr Color kNeonBlue = Color::Hex(0x45E0FF);
constexpr std::array<Spot, 2> kFloodlights{{{-8.6f, 21, -18, 1.1f, 9.2f}, {8.6f, 21, 18, 1.1f, 9.2f}}};
constexpr Vec3 kScreen{0, 7.3f, 21.5f};

// The back of the bowl, in three straight lengths with a strip of light along the top.
void Bowl(Sculptor& s) {
    // The side walls are mirrored in x and turned 33 degrees either way to close the bowl. A
    // placement lasts as long as `placed` lives, so the next wall starts afresh.
    for (const Spot& wall : Spots{{0, 20.6f}, {-9.6f, 18.2f, -33}, {9.6f, 18.2f, 33}}) {
        const auto placed = s.At(wall);
        s.Paint(kNight.Shaded(0.7f), 0, kNight.Shaded(1.25f), 5).Box({0, 2.7f, 0}, {11.5f, 5.4f, 0.4f});
        s.Glowing([&] {
            s.Paint(kNeonViolet).Box({0, 5.4f, -0.1f}, {11.5f, 0.14f, 0.45f});
            // Nine stars, from -4.8 to 4.8. The limit of 5 leaves room for rounding in the
            // repeated 1.2 steps.
            for (float x = -4.8f; x < 5; x += 1.2f) s.Paint(kNeonBlue).Star({x, 4.85f, -0.25f}, 0.24f);
        });
    }
    for (const Spot& floodlight : kFloodlights) Floodlight(s, floodlight);
}

void BigScreen(Sculptor& s) {
    const auto placed = s.Place(kScreen);
    // The panel's lower edge is at 7.3 - 1.55 = 5.75, just clear of the 5.4 high wall in front,
    // and the box below it reaches down behind that wall.
    s.Paint(kInk).RoundedBox({}, {6.2f, 3.1f, 0.4f}, 0.18f, 1).Box({0, -2, 0}, {3, 1.5f, 0.3f});
    s.Glowing([&] {
        // The panel's front is at z -0.2, so picture and stars step out to -0.22 and -0.26 to keep
        // from flickering against what is behind them.
        s.Paint(Color::Hex(0xE8479E), -1.3f, Color::Hex(0x5A3FE0), 1.3f).Pane({0, 0, -0.22f}, {5.8f, 2.7f});
        s.Paint(kYellow).Star({0, -0.08f, -0.26f}, 1.15f);
        for (const float side : {-1.0f, 1.0f}) s.Paint(kWhite).Star({side * 1.9f, -0.1f, -0.26f}, 0.55f);
    });
}

void Courtside(Sculptor& s) {
    s.Glowing([&] {
        s.Paint(kNeonBlue);
        Kerb(s, kSandpit, 0.1f, 0.14f);
    });
    Cooler(s, {-4.9f, -1.4f, -80}, kViolet);
    FeatherFlag(s, {-5.4f, 0.7f, 0, 0.85f}, kNeonViolet);
}

void Lights(Sculptor& s) {
    for (const Spot& floodlight : kFloodlights) {
        const Vec3 lamps = floodlight.Position() - kForward;
        Halo(s, lamps, 3.6f, Color::Hex(0x9FC8FF, 0.65f));
        // The beams cross the middle: the lamp at x -8.6 aims at about 1.03, and its twin at
        // -1.03.
        LightBeam(s, lamps, {-lamps.x * 0.12f, 0.5f, 9}, 3.4f, Color::Hex(0xAFC8FF, 0.4f));
    }
}

void AddSearchlights(Stage& stage) {
    MeshRenderer& beams = stage.Clouds([](Sculptor& s) {
        s.TwoSided([&] {
            for (const float x : {-15.0f, -6.0f, 6.0f, 15.0f}) {
                // Beams lean outwards as they rise: one from x 15 ends at 25.5, one from 6 at
                // 10.2.
                LightBeam(s, {x, 0, 40}, {x * 1.7f, 34, 40}, 3,
                          (std::abs(x) > 10 ? kNeonViolet : kNeonBlue).WithAlpha(0.5f));
            }
        });
    });
    beams.material->SetFloat("_Wander", 0.28f).SetFloat("_Pace", 0.5f);
    beams.material->blend = Blend::Additive;
}

}  // namespace

void BuildStarlightArena(Stage& stage) {
    stage.Light({.toSun = {-0.35f, 0.9f, -0.35f},
                 .sun = {1.0f, 1.0f, 1.04f},
                 .shade = {0.62f, 0.62f, 0.92f},
                 .rim = {0.22f, 0.38f, 0.55f},
                 .groundShadow = {0.66f, 0.64f, 0.84f},
                 .shadowCentre = {0, 2},
                 .shadowSpan = 30,
                 .zenith = Color::Hex(0x0C1240),
                 .horizon = Color::Hex(0x3B2A8C),
                 .hazeStart = 26,
                 .hazeEnd = 70,
                 .thickestHaze = 0.6f});
    AddSand(stage, {kSandpit, Color::Hex(0xF0DDBA), Color::Hex(0xB79FB0)});
    AddFloor(stage, {{{-24, -30}, {24, 24}}, kSandpit, "tiles", 2.3f, kNight});
    AddCourtGear(stage, {.tape = Color::Hex(0x7B3FE8), .pads = kNeonBlue, .boards = Color::Hex(0x5A2CC0), .glow = 1});
    // The first three stands follow the bowl's walls with the same 33 degree turns, so change the
    // two together.
    AddCrowd(stage, {.stands = {{{0, 12.2f}, 13, 9},
                                {{-7.0f, 11.2f, -33}, 8, 8},
                                {{7.0f, 11.2f, 33}, 8, 8},
                                {{-7.0f, 5.6f, -90}, 9, 2},
                                {{7.0f, 5.6f, 90}, 9, 2}},
                     .turnout = 0.9f,
                     .steps = kNight,
                     .benches = Color::Hex(0x4A3FB8),
                     .rails = Color::Hex(0x5560A8),
                     .dimming = {0.74f, 0.72f, 0.92f},
                     .figure = Figure::Bust});
    stage.Props(Courtside);
    stage.Backdrop(Bowl);
    stage.Backdrop(BigScreen);
    stage.Halos(Lights);
    stage.Sky([](Sculptor& s) { Stars(s, 170); });
    AddSearchlights(stage);
}
