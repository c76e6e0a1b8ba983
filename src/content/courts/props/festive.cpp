/*
 * Sculpts flags, lights, stalls, a big wheel, balloons and a trophy. Everything strung between two
 * points goes through one curve function, so wire, flags, bulbs and halos follow the same sag.
 * Bulbs and halos also share one walk along the line, which gives both the same places and colours
 * if the ends come in the same order. Cloth is a sheet whose points are computed from u and v.
 */
#include "content/courts/props/festive.h"

#include "content/courts/props/sky_props.h"

using namespace Paints;

namespace {

constexpr float kSagPerMetre = 0.07f;
constexpr std::array kBulbs{kLamplight, Color::Hex(0xFF8FB0), kLamplight, Color::Hex(0x7DF3E4)};

// The sag grows with the distance: 10 m between the ends gives 0.7.
Vec3 OnLine(Vec3 from, Vec3 to, float along) {
    return Hanging(from, to, glm::distance(from, to) * kSagPerMetre, along);
}

void Line(Sculptor& s, Vec3 from, Vec3 to) {
    constexpr int kSteps = 8;
    std::vector<Vec3> path;
    for (int step = 0; step <= kSteps; ++step) path.push_back(OnLine(from, to, static_cast<float>(step) / kSteps));
    s.Tube(path, {0.018f}, 3);
}

// Visits evenly spaced points of a hanging line.
void EachAlong(Vec3 from, Vec3 to, float spacing, const std::function<void(Vec3 point, int index)>& visit) {
    // The spacing is adjusted to fit a whole count: 11 m at 0.8 is 13.75, so 14 points. Each sits
    // in the middle of its share, which keeps it off the ends, where two lines may meet. A line
    // shorter than half the spacing gets none.
    const int count = RoundToInt(glm::distance(from, to) / spacing);
    for (int i = 0; i < count; ++i) visit(OnLine(from, to, (i + 0.5f) / count), i);
}

void EachBulb(Vec3 from, Vec3 to, const std::function<void(Vec3 centre, Color color)>& visit) {
    EachAlong(from, to, 0.8f, [&](Vec3 point, int i) { visit(point - kUp * 0.1f, kBulbs[i % kBulbs.size()]); });
}

Vec3 OnWheel(float turns, float radius) {
    return Vec3(std::cos(turns * 2 * kPi), std::sin(turns * 2 * kPi), 0) * radius;
}

}  // namespace

void FeatherFlag(Sculptor& s, Spot spot, Color color) {
    const auto placed = s.At(spot);
    s.Paint(kWhite).Tube({{}, {0, 2.5f, 0}, {0.15f, 2.95f, 0}, {0.55f, 3.1f, 0}}, {0.025f}, 4);
    s.Paint(Lerp(color, kWhite, 0.55f), 0.5f, color, 2.0f).Fluttering(0.1f, [&] {
        // u runs up the flag and v away from the pole. At v 0 x is 0, so that edge stays on the
        // pole, and the square root rounds the top, from 2.7 to 3.08.
        s.Sheet(5, 2, [](float u, float v) {
            return Vec3(v * (0.3f + 0.35f * u), Lerp(0.6f + 0.2f * v, 2.7f + 0.38f * std::sqrt(v), u), 0);
        });
    });
}

void Pennant(Sculptor& s, Spot spot, Color color) {
    const auto placed = s.At(spot);
    s.Paint(kWhite).Rod({}, {0, 2.2f, 0}, 0.04f, 4);
    s.Paint(kYellow).Sphere({0, 2.25f, 0}, 0.09f, 5);
    s.Paint(color).Fluttering(0.2f, [&] {
        s.Sheet(1, 3, [](float u, float v) { return Vec3(1.3f * v, 1.8f + (u - 0.5f) * 0.72f * (1 - v), 0); });
    });
}

void Bunting(Sculptor& s, Vec3 from, Vec3 to) {
    s.Paint(kWhite);
    Line(s, from, to);
    // Half a flag's width along the line: flags are 0.4 wide at a spacing of about 0.52, so a
    // small gap is left between them.
    const Vec3 across = Normalized(to - from) * 0.2f;
    EachAlong(from, to, 0.52f, [&](Vec3 point, int i) {
        s.Paint(kFestive[i % kFestive.size()]).Fluttering(0.09f, [&] {
            s.Sheet(1, 1, [&](float u, float v) { return point + across * (2 * u - 1) * (1 - v) - kUp * 0.42f * v; });
        });
    });
}

void StringLights(Sculptor& s, Vec3 from, Vec3 to) {
    s.Paint(kInk);
    Line(s, from, to);
    EachBulb(from, to, [&](Vec3 centre, Color color) { s.Glowing([&] { s.Paint(color).Sphere(centre, 0.11f, 5); }); });
}

void StringLightHalos(Sculptor& s, Vec3 from, Vec3 to) {
    EachBulb(from, to, [&](Vec3 centre, Color color) {
        s.Medallion(centre, Vec2(0.42f), color.WithAlpha(0.55f), color.WithAlpha(0), 8);
    });
}

void Pole(Sculptor& s, Vec3 top, Color color) { s.Paint(color).Rod(Flat(top), top, 0.055f).Sphere(top, 0.1f, 6); }

void LampPost(Sculptor& s, Spot spot) {
    const auto placed = s.At(spot);
    s.Paint(Color::Hex(0x3C2A63))
        .Lathe({}, {{0.18f, 0}, {0.07f, 0.6f}, {0.05f, kLampHeight - 0.35f}, {0.17f, kLampHeight - 0.22f}}, 6);
    // The globe's centre is exactly at kLampHeight, so lines and halos can be hung there from the
    // constant alone.
    s.Glowing([&] { s.Paint(kLamplight).Sphere({0, kLampHeight, 0}, 0.27f, 10); });
}

void Railing(Sculptor& s, Vec2 from, Vec2 to, Color color) {
    const Vec3 start(from.x, 0, from.y);
    const Vec3 end(to.x, 0, to.y);
    s.Paint(color).Rod(start + kUp, end + kUp, 0.06f, 4).Rod(start + kUp * 0.55f, end + kUp * 0.55f, 0.035f, 4);
    // At least one span, so that a very short railing still gets both end posts and the division
    // below is not by zero. A length of 24 gives 18.46, so 18 spans and 19 posts.
    const int spans = std::max(1, RoundToInt(glm::distance(from, to) / 1.3f));
    for (int post = 0; post <= spans; ++post) {
        const Vec3 foot = Lerp(start, end, static_cast<float>(post) / spans);
        s.Rod(foot, foot + kUp * 1.1f, 0.06f, 4);
    }
}

void Booth(Sculptor& s, Spot spot, Color stripes) {
    const auto placed = s.At(spot);
    s.Striped({}, {{1.3f, 0}, {1.3f, 0.9f}, {0.9f, 0.9f}}, 12, kCream, stripes);
    s.Glowing([&] { s.Paint(kOrange, 0.9f, kLamplight, 1.8f).Rod({0, 0.9f, 0}, {0, 2, 0}, 0.95f, 8); });
    s.Paint(kCream);
    for (int post = 0; post < 6; ++post) s.Rod(Around(post * 60.0f, 1.22f), Around(post * 60.0f, 1.22f, 2), 0.06f, 4);
    s.Glowing(
        [&] {
            s.Striped({}, {{1.65f, 1.85f}, {1.65f, 2.1f}, {0.6f, 2.65f}, {0, 3.3f}}, 12, stripes, kCream);
        },
        0.25f);
    Pennant(s, {.size = 0.45f, .y = 3.1f}, kYellow);
}

void BigWheel(Sculptor& s, float radius) {
    constexpr int kSpokes = 14;
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        const float turns = static_cast<float>(spoke) / kSpokes;
        // For the last spoke this is 14/14, a full turn, which closes the rings at the first
        // spoke.
        const float next = (spoke + 1.0f) / kSpokes;
        s.Glowing(
            [&] {
                s.Paint(kCream).Rod({}, OnWheel(turns, radius), 0.055f, 3);
                for (const float ring : {radius, radius * 0.6f})
                    s.Rod(OnWheel(turns, ring), OnWheel(next, ring), 0.08f, 3);
                // Picks entries 1, 2 and 5 in turn, so kFestive needs at least six. Spoke 13 gets
                // entry 2 and spoke 0 entry 1, so neighbours differ even where the circle closes.
                s.Paint(kFestive[spoke % 3 == 2 ? 5 : spoke % 3 + 1])
                    .Sphere(OnWheel(turns, radius) - kForward * 0.3f, 0.5f, 8);
            },
            0.6f);
        s.Glowing([&] { s.Paint(kLamplight).Sphere(OnWheel(turns, radius * 0.6f), 0.17f, 4); });
    }
    s.Glowing([&] { s.Paint(kYellow).Star({0, 0, -0.6f}, 1.0f); });
}

void BigWheelFrame(Sculptor& s, Vec3 hub) {
    s.Paint(Color::Hex(0x7A3F9A));
    // The feet spread with the height, about 2.66 to each side for a hub at 5.9, and the frame
    // stands behind the wheel so that the spokes can turn freely.
    for (const float side : {-0.45f, 0.45f})
        s.Rod(hub + kForward * 0.3f, Flat(hub) + Vec3(side * hub.y, 0, 0.6f), 0.2f);
}

void Balloons(Sculptor& s, Spot spot) {
    const auto placed = s.At(spot);
    for (int balloon = 0; balloon < 5; ++balloon) {
        const Vec3 centre =
            balloon == 0 ? Vec3(0, 2.75f, 0) : Around(balloon * 90.0f + 30, 0.36f, s.dice.Range(2.1f, 2.4f));
        s.Paint(kWhite).Rod({}, centre, 0.008f, 3);
        s.Paint(kFestive[balloon]).Ellipsoid(centre, {0.26f, 0.32f, 0.26f}, 8);
    }
}

void HotAirBalloon(Sculptor& s, Spot spot, Color even, Color odd) {
    const auto placed = s.At(spot);
    s.Paint(kDarkWood).Box({}, {0.45f, 0.35f, 0.45f});
    s.Striped({}, {{0.25f, 0.5f}, {1.1f, 1.6f}, {1.4f, 2.4f}, {1.2f, 3.1f}, {0.7f, 3.55f}, {0, 3.7f}}, 12, even, odd);
}

void Trophy(Sculptor& s, Spot spot) {
    const auto placed = s.At(spot);
    s.Paint(Color::Hex(0xE8920F), 0.5f, Color::Hex(0xFFDF4D), 3.6f);
    // The profile climbs the outside to the rim at 3.9, then turns inwards and down to 3.2, which
    // gives the cup a hollow top.
    s.Lathe({},
            {{0.95f, 0},
             {0.95f, 0.2f},
             {0.4f, 0.45f},
             {0.2f, 0.9f},
             {0.36f, 1.15f},
             {0.22f, 1.4f},
             {0.85f, 1.9f},
             {1.2f, 2.6f},
             {1.3f, 3.6f},
             {1.48f, 3.75f},
             {1.4f, 3.9f},
             {1.2f, 3.85f},
             {0, 3.2f}},
            20);
    for (const float side : {-1.0f, 1.0f}) {
        s.Tube({{side * 1.2f, 3.35f, 0},
                {side * 1.8f, 3.5f, 0},
                {side * 2.1f, 3.15f, 0},
                {side * 1.95f, 2.6f, 0},
                {side * 1.5f, 2.25f, 0},
                {side * 0.95f, 2.1f, 0}},
               {0.14f}, 6);
    }
    s.Glowing([&] { s.Paint(kCream).Star({0, 2.9f, -1.33f}, 0.55f); });
}

void Floodlight(Sculptor& s, Spot spot) {
    // The mast uses the spot's own position, so it is drawn before the placement, which would
    // otherwise move it a second time.
    s.Paint(Color::Hex(0x5560A8))
        .Rod(Flat(spot.Position()) + kForward * 0.3f, spot.Position() + kForward * 0.3f, 0.14f);
    const auto placed = s.At(spot);
    s.Paint(kInk).RoundedBox({}, {2.3f, 1.55f, 0.3f}, 0.12f, 1);
    for (int lamp = 0; lamp < 6; ++lamp) {
        // The remainder picks the column and the whole-number division the row: lamp 4 lands at x
        // 0, y 0.35.
        const Vec3 centre((lamp % 3 - 1) * 0.7f, (lamp / 3 - 0.5f) * 0.7f, -0.17f);
        s.Glowing([&] { s.Medallion(centre, Vec2(0.29f), kWhite, Color::Hex(0xD8F2FF), 10); });
    }
}
