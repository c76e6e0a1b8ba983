/*
 * Models seated figures from simple solids placed around one fixed head position. Spectator picks
 * a row from the table of looks and writes marks into uv as it goes; Referee uses the same helpers
 * with more sides, a fixed look and no marks. Head and Legs choose their own paint, but Torso and
 * Arm use whatever paint is set when they are called.
 */
#include "content/courts/stage/spectators.h"

using namespace Paints;

namespace {

struct Looks {
    Color skin;
    Color hair;
    bool leftArmUp = false;
    bool rightArmUp = false;
    bool sunHat = false;
};

constexpr Color kFair = Color::Hex(0xFFD2B0);
constexpr Color kTan = Color::Hex(0xEDB183);
constexpr Color kBrown = Color::Hex(0xBD7F52);
constexpr Color kDeep = Color::Hex(0x8A5636);
constexpr Color kBlackHair = Color::Hex(0x2E2633);

// The row number is the kind. A table longer than kSpectatorKinds does not compile, so change the
// two together.
constexpr std::array<Looks, kSpectatorKinds> kLooks{{
    {kTan, kBlackHair, true, true},
    {kFair, Color::Hex(0xF5CB5C)},
    {kDeep, kBlackHair, false, true},
    {kFair, Color::Hex(0xC8602C), true, true},
    {kBrown, kThatch, false, false, true},
    {kTan, Color::Hex(0x6B4226), true, false},
    {kBrown, kBlackHair},
    {kFair, Color::Hex(0x6B4226)},
}};

constexpr Vec3 kHead{0, 0.62f, 0};
constexpr float kHeadRadius = 0.19f;
constexpr float kWaveMetres = 0.12f;

void Torso(Sculptor& s, int sides) {
    // The placement holds only while this object lives, so the flattening ends with the function.
    const auto flattened = s.Place({}, {}, {1, 1, 0.75f});
    s.Lathe({}, {{0.2f, 0}, {0.24f, 0.36f}, {0.04f, 0.5f}}, sides);
}

void Head(Sculptor& s, const Looks& looks, int sides) {
    s.Paint(looks.skin).Sphere(kHead, kHeadRadius, sides);
    s.Paint(kInk);
    // At 0.07 m to the side the head's surface is about 0.177 m forward; the eyes' middles, at
    // 0.182 m, stand just clear of it.
    for (const float x : {-0.07f, 0.07f}) s.Pane(kHead + Vec3(x, 0, -kHeadRadius * 0.96f), {0.04f, 0.06f});
    // Scaling by the radius lets the profiles below count in head radii: 1.7 is a brim of 0.32 m.
    const auto tilted = s.Place(kHead, {looks.sunHat ? 14 : 32, 0, 0}, Vec3(kHeadRadius));
    if (looks.sunHat) {
        // A sun hat replaces the hair and takes its colour.
        s.Paint(looks.hair).Lathe({}, {{1.7f, 0.4f}, {0.85f, 0.7f}, {0, 1.35f}}, sides);
    } else {
        s.Paint(looks.hair).Lathe({}, {{1.12f, 0.1f}, {0.88f, 0.8f}, {0, 1.18f}}, sides);
    }
}

void Arm(Sculptor& s, float side, bool raised, int sides) {
    const Vec3 hand = raised ? Vec3(0.36f * side, 0.88f, -0.08f) : Vec3(0.25f * side, 0.06f, -0.24f);
    s.Rod({0.21f * side, 0.36f, 0}, hand, 0.065f, sides);
}

void Legs(Sculptor& s, Color skin, Color shorts, int sides) {
    // The hip at z = 0 gets the shorts' colour; the knee at -0.3 and the foot at -0.34 get skin.
    s.Paint([=](Vec3 point) { return point.z > -0.2f ? shorts : skin; });
    for (const float x : {-0.1f, 0.1f}) {
        s.Tube({{x, 0.07f, 0}, {x * 1.2f, 0.07f, -0.3f}, {x * 1.2f, -0.34f, -0.34f}}, {0.1f, 0.09f, 0.06f}, sides);
    }
}

}  // namespace

void Spectator(Sculptor& s, int kind, Figure figure) {
    const Looks& looks = kLooks.at(kind);
    const bool whole = figure == Figure::Whole;
    s.Marking([&] { Torso(s, whole ? 6 : 5); }, [](Vertex& vertex) { vertex.uv.x = -1; });
    Head(s, looks, whole ? 8 : 6);
    s.Paint(looks.skin);
    for (const auto& [side, raised] : {std::pair{-1.0f, looks.leftArmUp}, {1.0f, looks.rightArmUp}}) {
        if (!whole && !raised) continue;
        // Only what is above the head's middle, at 0.62, waves: a raised hand reaches 0.88, while
        // the shoulder at 0.36 and a lowered arm stay at 0.
        s.Marking([&] { Arm(s, side, raised, 3); },
                  [](Vertex& v) { v.uv.y = v.position.y > kHead.y ? -kWaveMetres : 0; });
    }
    if (whole) Legs(s, looks.skin, kind % 2 == 0 ? kBlue : kInk, 3);
}

void Referee(Sculptor& s, Spot seat) {
    constexpr int kSides = 12;
    const auto placed = s.At(seat);
    s.Paint(kWhite);
    Torso(s, kSides);
    Head(s, {kTan, kRed}, kSides);
    // The red hair is the cap's crown, and this flat ellipsoid its peak.
    s.Paint(kRed).Ellipsoid(kHead + Vec3(0, 0.1f, -0.19f), {0.14f, 0.025f, 0.13f}, 8);
    s.Paint(kTan);
    for (const float side : {-1.0f, 1.0f}) {
        Arm(s, side, false, 6);
        // The same point as a lowered hand in Arm; move both together.
        s.Sphere({0.25f * side, 0.06f, -0.24f}, 0.08f, 6);
    }
    Legs(s, kTan, kInk, 6);
    s.Paint(kWhite);
    for (const float x : {-0.12f, 0.12f}) s.Ellipsoid({x, -0.36f, -0.39f}, {0.08f, 0.06f, 0.14f}, 6);
}
