/*
 * Builds a court on a dark shore below a smoking volcano. BuildEmberCove sets the light, lays sand
 * and coast, adds gear and crowd, and then hands the drawing functions to the stage: solid things
 * as props or backdrop, lava as ground markings, smoke as a bobbing group and glows as halos. The
 * volcano's spot and the torch list are shared, so that smoke and glows stay with the things they
 * belong to.
 */
#include "content/courts/places/toolbox.h"

namespace {

constexpr Spot kVolcano{1.2f, 38, 0, 0.74f};
// Follows the volcano's place and size: the height is 10.4 * 0.74, about 7.7. Smoke and the
// crater's halo both start from here.
constexpr Vec3 kCrater = Vec3(kVolcano.x, 10.4f * kVolcano.size, kVolcano.z);
constexpr Color kEmber = Color::Hex(0xFF6A1E);
constexpr Color kCinder = Color::Hex(0x5A4A66);
constexpr Foliage kScorched{Color::Hex(0x6A2440), Color::Hex(0xE0563A)};
// Shore draws these torches and Glow lights them, so a torch added here gets its halo and its pool
// of light as well.
constexpr std::array<Spot, 6> kTorches{
    {{-5.0f, 0.8f}, {6.3f, 3.0f}, {-6.6f, 8.8f}, {6.6f, 8.8f}, {-1.9f, 11.6f}, {1.9f, 11.6f}}};

void Shore(Sculptor& s) {
    for (const Spot& torch : kTorches) Torch(s, torch);
    for (const Spot& spot :
         Spots{{-8.2f, 7.5f, 0, 1.1f}, {-10.2f, 16.5f, 10, 2.0f}, {10.4f, 16, -10, 1.7f}, {8.4f, 6.5f, 0, 0.8f}})
        BasaltColumns(s, spot);
    for (const Spot& spot : Spots{{-4.9f, -2.0f, 0, 0.8f},
                                  {-4.4f, -2.7f, 0, 0.35f},
                                  {4.7f, -3.0f, 0, 0.6f},
                                  {2.9f, -9.0f, 0, 0.35f},
                                  {-3.4f, 18.5f, 0, 1.3f},
                                  {4.0f, 19.5f, 0, 1.6f}}) {
        Rock(s, spot, kCinder);
    }
    Palm(s, {9.2f, 11.5f, 190, 1.15f}, kScorched);
    DeadTree(s, {-7.2f, 18, 0, 1.3f});
    Fern(s, {5.3f, -1.6f, 0, 0.7f}, kScorched);
}

void Lava(Sculptor& s) {
    LavaStream(s, {{0.4f, 12}, {-0.5f, 13.5f}, {0.5f, 15.2f}, {1.1f, 17}, {-0.2f, 19}, {-1.1f, 21}, {0, 23.5f}}, 1.7f);
    LavaStream(s,
               {{-4.2f, -5.2f},
                {-4.9f, -4.2f},
                {-4.5f, -3.3f},
                {-5.6f, -2.6f},
                {-6.4f, -0.8f},
                {-6.3f, 1},
                {-7.1f, 3},
                {-6.6f, 4.6f},
                {-7.6f, 6.4f}},
               0.55f);
    LavaStream(s, {{4.2f, -5.4f}, {4.8f, -4.6f}, {4.6f, -3.9f}, {5.8f, -3.2f}, {7, -1}}, 0.45f);
}

void Mountains(Sculptor& s) {
    Volcano(s, kVolcano);
    for (const Spot& spot : Spots{{-14, 36, 0, 5},
                                  {-17, 42, 0, 8},
                                  {15.5f, 38, 0, 4.5f},
                                  {-24, 75, 0, 11},
                                  {30, 85, 0, 13},
                                  {-8.5f, 31, 0, 1.8f}}) {
        Rock(s, spot, Color::Hex(0x4C3858));
    }
}

void Smoke(Sculptor& s) {
    for (int puff = 0; puff < 7; ++puff) {
        // The plume climbs and leans to the right as it grows. The first puff is 0.9 above the
        // crater with radius 0.8; the seventh is 6.6 above it, about 4.2 to the side, with radius
        // 2.72. The dice only shift each puff sideways by up to 0.6.
        const Vec3 centre = kCrater + Vec3(puff * 0.7f + s.dice.Range(-0.6f, 0.6f), 0.9f + puff * 0.95f, 2);
        const float radius = 0.8f + puff * 0.32f;
        s.Glowing(
            [&] {
                // The two heights bound the blend: warm at the bottom of the puff, as if lit from
                // the crater, and dark from its centre up.
                s.Paint(Color::Hex(0xC2564A), centre.y - radius, Color::Hex(0x57304F), centre.y)
                    .Ellipsoid(centre, Vec3(1.35f, 1, 1) * radius, 10);
            },
            0.8f);
    }
}

void Glow(Sculptor& s) {
    // Brought 3.5 m towards the court from the crater's centre, so that the glow lies in front of
    // the mountain's rim and not inside it.
    Halo(s, kCrater - kForward * 3.5f, 5, kEmber.WithAlpha(0.6f));
    GroundGlow(s, {0.2f, 0, 17}, 4.2f, kEmber.WithAlpha(0.4f));
    for (const float side : {-1.0f, 1.0f}) GroundGlow(s, {side * 5.0f, 0, -3.7f}, 2.2f, kEmber.WithAlpha(0.3f));
    for (const Spot& torch : kTorches) {
        // The flame height is added without scaling, which fits because no torch in the list sets
        // a size of its own. The -0.2 brings the halo a little nearer than the torch.
        Halo(s, torch.Position() + Vec3(0, kTorchFlameHeight, -0.2f), 0.95f, kEmber.WithAlpha(0.7f));
        GroundGlow(s, torch.Position(), 2.0f, kEmber.WithAlpha(0.25f));
    }
}

}  // namespace

void BuildEmberCove(Stage& stage) {
    // The sky's glow sits behind the volcano: toSkyGlow leans 0.03 sideways for 1 ahead, and the
    // volcano stands at 1.2 across for 38 ahead, which is the same slope. Change the two together.
    stage.Light({.toSun = {0.55f, 0.75f, -0.4f},
                 .sun = {1.08f, 0.96f, 0.88f},
                 .shade = {0.70f, 0.58f, 0.76f},
                 .bounce = {1.0f, 0.7f, 0.6f},
                 .rim = {0.6f, 0.28f, 0.1f},
                 .groundShadow = {0.6f, 0.56f, 0.68f},
                 .shadowCentre = {0, 6},
                 .shadowSpan = 38,
                 .zenith = Color::Hex(0x4A1F48),
                 .horizon = Color::Hex(0xE8603E),
                 .skyBlendHeight = 0.26f,
                 .skyGlow = {0.22f, 0.16f, 0.0f},
                 .toSkyGlow = {0.03f, 0.03f, 1},
                 .hazeStart = 45,
                 .hazeEnd = 300});
    AddSand(stage, {{{-60, -45}, {60, 28}}, Color::Hex(0x6E6580), Color::Hex(0x463C56), Color::Hex(0xC4BCCC)});
    AddCoast(stage, {{-58, -43}, {-58, 14}, {-20, 27}, {-8, 22}, {0, 24}, {8, 22}, {20, 27}, {58, 12}, {58, -43}},
             {Color::Hex(0x3E4A80),
              Color::Hex(0x552C5C),
              {0.4f, 0.16f, 0.06f},
              Color::Hex(0xF2B4A8),
              Color::Hex(0x281F38),
              20});
    AddFootprints(stage, Color::Hex(0x1E1628));
    AddCourtGear(stage, {.tape = kOrange, .pads = kRed, .mesh = kCream, .boards = Color::Hex(0x8E2434), .glow = 0.6f});
    AddCrowd(stage, {.stands = {{{-5.3f, 11.4f, -18}, 8, 4}, {{5.3f, 11.4f, 18}, 8, 4}},
                     .turnout = 0.9f,
                     .steps = kCinder,
                     .benches = kRed,
                     .rails = kDarkWood,
                     .dimming = {0.95f, 0.85f, 0.85f}});
    stage.Props(Shore);
    stage.Markings(Lava);
    stage.Backdrop(Mountains);
    stage.Bobbing(0.25f, Smoke);
    stage.Halos(Glow);
    // The negative fall makes the flakes rise, as embers do.
    AddWeather(stage, {.count = 110, .flakeMetres = 0.055f, .fall = -0.8f, .colors = {kYellow, kEmber}});
}
