/*
 * Builds the beach behind the menus under one root object. DressMenuBeach opens a build scope and
 * hands the new root to AddScenery, which sets up light, sand and coast and then passes drawing
 * functions to the stage; each places its props with the sculptor it receives. The net goes on a
 * child stage, so that it can be turned apart from the rest.
 */
#include "content/courts/menu_beach.h"

#include "content/courts/places/toolbox.h"
#include "engine/scene/template.h"

namespace {

constexpr Vec3 kShop{-7.5f, 0, 6.5f};

void Foreground(Sculptor& s) {
    Palm(s, {-3.1f, 5.5f, -10, 0.78f});
    Palm(s, {4.3f, 9.5f, 170, 0.95f});
    Surfboard(s, {-2.05f, 3.4f, -15, 0.9f}, kTeal);
    Surfboard(s, {-1.55f, 3.8f, -5, 0.8f}, kYellow);
    Fern(s, {-2.3f, 2.4f, 0, 0.65f});
    Parasol(s, {2.35f, 4.6f, 0, 0.95f}, kRed);
    Lounger(s, {2.3f, 3.7f, 35, 0.9f}, kSky);
    Cooler(s, {1.65f, 1.5f, 25, 0.75f}, kSky);
    Starfish(s, {-1.05f, -0.9f, 15, 0.7f}, kPink);
    Starfish(s, {0.75f, -1.9f, 50, 0.5f}, kOrange);
    for (const Spot& spot : Spots{{-1.5f, 0.6f, 0, 0.8f}, {1.4f, -0.4f, 0, 0.6f}, {3.4f, 6.5f}}) GrassTuft(s, spot);
}

void Surroundings(Sculptor& s) {
    Hut(s, {kShop.x, kShop.z, -35});
    Palm(s, {-11, 9, 20, 1.1f});
    FloweringBush(s, {-5.2f, 5.2f, -30}, kPink);
    FeatherFlag(s, {-8.6f, 3.2f, -30}, kYellow);
    LifeguardTower(s, {8.6f, 15.5f, 25});
    Sandcastle(s, {-2.6f, 10.5f, 20});
    for (const Spot& spot : Spots{{-6.4f, 16.5f, 0, 1.7f}, {-5.2f, 16.2f, 0, 0.8f}})
        Rock(s, spot, Color::Hex(0xB9AFA6));
}

void AddScenery(Object& root) {
    Stage stage(root);
    stage.Light({.toSun = {-0.5f, 0.72f, -0.55f}, .shadowCentre = {0, 6}, .shadowSpan = 28, .skyBlendHeight = 0.36f});
    AddSand(stage, {.area = {{-40, -22}, {40, 22}}});
    // The shore outline keeps inside the sand rectangle: it reaches z 21 where the sand ends at
    // 22, and x 38 where the sand ends at 40.
    AddCoast(stage, {{-38, -20}, {-38, 12}, {-14, 19}, {-3, 16}, {5, 17}, {14, 21}, {38, 12}, {38, -20}}, {});
    stage.Props(Foreground);
    stage.Props(Surroundings);
    stage.Backdrop([](Sculptor& s) {
        Island(s, {-24, 130, 0, 1.1f});
        Island(s, {50, 200, 180, 1.5f});
        Island(s, {-110, 110, 0, 2});
    });
    stage.Bobbing(0.08f, [](Sculptor& s) { Sailboat(s, {1, 75, 10}, kRed); });
    stage.Clouds([](Sculptor& s) {
        CloudBank(s, kWhite, Color::Hex(0xD3ECFB));
        for (const Bearing bearing : {Bearing{3, 8.5f}, {5, 9.4f}}) Gull(s, bearing, kWhite);
    });

    Stage court(root.AddChild("Court", {9.5f, 0, 8.5f}));
    // AddNet is given no position, so the child's offset and this turn of 25 degrees alone decide
    // where the net stands.
    court.Root().SetLocalRotation(AngleAxis(25, kUp));
    AddNet(court, {});
}

}  // namespace

void DressMenuBeach() {
    const BuildScope scope;
    AddScenery(Object::Create("Beach"));
}
