/*
 * Builds a court on a sandbar in a lagoon, with huts on jetties and cliffs behind. BuildBlueLagoon
 * sets the light, lays the sand and the coast, adds the court's gear and crowd, and then hands the
 * drawing functions to the stage. Near plants go in as props, the village and the cliffs as
 * backdrops, and whatever floats goes into the bobbing group.
 */
#include "content/courts/places/toolbox.h"

namespace {

constexpr Water kLagoon{
    .shallow = Color::Hex(0x62EEDC), .deep = Color::Hex(0x0FA6CC), .wetSand = Color::Hex(0xDCC596), .shelfMetres = 26};
// The cliff and the waterfall both take this spot, so moving, turning or resizing it keeps the
// water on its rock.
constexpr Spot kFalls{-9.5f, 40, -14, 1.25f};

void Sandbar(Sculptor& s) {
    Palm(s, {7.3f, 9.0f, 215, 1.1f});
    Palm(s, {-7.2f, 10.2f, -20, 0.85f});
    FloweringBush(s, {-5.3f, 0.2f, -20, 0.9f}, kPink);
    FloweringBush(s, {6.3f, 10.6f, 15}, kRed);
    FloweringBush(s, {-5.6f, 11.3f, -10}, kCream);
    for (const Spot& spot : Spots{{-4.9f, -1.6f, 0, 0.75f}, {5.0f, -2.2f, 0, 0.7f}, {6.3f, 2.6f}, {-6.6f, 8.4f}})
        Fern(s, spot);
    Starfish(s, {4.05f, -5.0f, 10}, kPink);
    Starfish(s, {-2.2f, -8.6f, 40}, kOrange);
    Starfish(s, {-4.3f, -3.9f, 0, 0.7f}, kViolet);
    for (const Spot& spot : Spots{{-4.4f, 12.2f}, {4.4f, 12.2f}}) Torch(s, spot);
}

void Village(Sculptor& s) {
    // The two jetties leave a gap from z 24 to z 26, and the first hut stands in it at 25.5. The
    // second jetty ends at z 36, just short of the hut at 37.5. Move a hut and its jetty ends
    // together.
    Jetty(s, {5.2f, 14.5f}, {7.2f, 24});
    Jetty(s, {7.2f, 26}, {3.2f, 36});
    Hut(s, {7.8f, 25.5f, 14});
    Hut(s, {2.6f, 37.5f, -8});
    Hut(s, {13.5f, 33, 25});
}

void Cliffs(Sculptor& s) {
    for (const Spot& spot : Spots{kFalls,
                                  {-16, 43, 20, 1.55f},
                                  {-13.5f, 34, 0, 0.6f},
                                  {19, 58, 0, 1.5f},
                                  {13, 62, 30, 0.8f},
                                  {-6, 105, 0, 1.5f},
                                  {-30, 46, 0, 1.9f},
                                  {34, 50, 0, 1.9f}}) {
        Cliff(s, spot);
    }
    Waterfall(s, kFalls);
    Island(s, {14, 190, 0, 2.0f});
    Island(s, {-52, 170, 180, 2.2f});
    for (const Spot& spot : Spots{{-9.5f, 21, 0, 1.6f}, {-8.2f, 20.3f, 0, 0.8f}, {10.4f, 17, 0, 1.2f}})
        Rock(s, spot, Color::Hex(0x9FB2B0));
}

}  // namespace

void BuildBlueLagoon(Stage& stage) {
    stage.Light({.toSun = {0.5f, 0.85f, -0.35f},
                 .shade = {0.68f, 0.78f, 0.88f},
                 .groundShadow = {0.70f, 0.76f, 0.84f},
                 .shadowCentre = {0, 3},
                 .shadowSpan = 32,
                 .zenith = Color::Hex(0x22BFD8),
                 .horizon = Color::Hex(0xD2FAEE),
                 .hazeStart = 35,
                 .hazeEnd = 220});
    // This rectangle must hold the whole coast outline below. The outline spans x -9.6 to 10 and z
    // -28 to 17.5, inside the sand's -12 to 12 and -30 to 20.
    AddSand(stage, {{{-12, -30}, {12, 20}}, Color::Hex(0xFFF4D8), Color::Hex(0xF6E1B4), Color::Hex(0xECE4D8)});
    AddCoast(stage,
             {{-9, -28},
              {-8, -6},
              {-7.2f, 2},
              {-9.6f, 10},
              {-6, 17},
              {1, 17},
              {7, 17.5f},
              {10, 9},
              {7.2f, 1},
              {8, -6},
              {9, -28}},
             kLagoon);
    AddFootprints(stage, Color::Hex(0xBFA070));
    AddCourtGear(stage, {.tape = Color::Hex(0x10A8A8), .pads = kPink, .boards = Color::Hex(0x0C8C96)});
    AddCrowd(
        stage,
        {.stands = {{{0, 11.4f}, 11, 3}}, .turnout = 0.85f, .steps = kWood, .benches = kThatch, .rails = kDarkWood});
    stage.Props(Sandbar);
    stage.Backdrop(Village);
    stage.Backdrop(Cliffs);
    stage.Bobbing(0.04f, [](Sculptor& s) {
        Canoe(s, {-3.6f, 24.5f, 20}, kRed);
        SwimRing(s, {1.8f, 22.5f, 0, 1.3f}, kPink);
        Sailboat(s, {5, 72, 10}, kOrange);
    });
    stage.Clouds([](Sculptor& s) { CloudBank(s, kWhite, Color::Hex(0xD2F4F4)); });
}
