/*
 * Sculpts rocks, hills, cliffs, water and lava. Solid ground comes from profiles of radius and
 * height swept round the y axis, often roughened and faceted. Lava is a ribbon: the volcano and
 * the stream each supply a function that turns across and along into a point, and one helper
 * builds and colours the sheet. The volcano's slope and its lava read the same radius formula,
 * which keeps the two together.
 */
#include "content/courts/props/landforms.h"

#include "content/courts/props/plants.h"

namespace {

constexpr Color kLavaCore = Color::Hex(0xFFD23C);
constexpr Color kLavaEdge = Color::Hex(0xF2481E);
constexpr Color kBasalt = Color::Hex(0x4A3C55);
constexpr Foliage kJungle{Color::Hex(0x1C9457), Color::Hex(0x6FD455)};

// Falls from 17 at the foot to 2 at height 10. A height above 10 would raise a negative number to
// a fractional power and give NaN.
float VolcanoRadius(float height) { return 2.0f + 15.0f * std::pow(1.0f - height / 10.0f, 1.7f); }

// A point of a smooth curve that rounds off the corners of a course.
Vec2 OnCourse(const std::vector<Vec2>& course, float along) {
    const int last = static_cast<int>(course.size()) - 1;
    // Each piece is a quadratic Bezier curve between the midpoints on either side of a corner, so
    // pieces join smoothly. With three corners, along 0.3 gives 0.6, so corner 1 and t 0.1. At
    // both ends t is 0.5, which leaves the curve an eighth of a leg short of the outer points. The
    // course must not be empty.
    const int corner = RoundToInt(Clamp01(along) * last);
    const float t = Clamp01(along) * last - corner + 0.5f;
    const Vec2 before = Lerp(course[corner], course[std::max(corner - 1, 0)], 0.5f);
    const Vec2 after = Lerp(course[corner], course[std::min(corner + 1, last)], 0.5f);
    return Lerp(Lerp(before, course[corner], t), Lerp(course[corner], after, t), t);
}

// Bright along its middle; `point` is asked for -1 to 1 across and 0 to 1 along.
void LavaRibbon(Sculptor& s, int steps, const std::function<Vec3(float across, float along)>& point) {
    s.Marking([&] { s.Sheet(2, steps, [&](float u, float v) { return point(2 * u - 1, v); }); },
              [](Vertex& vertex) {
                  // The sheet is two cells wide, so u is 0, 0.5 or 1 and the exact comparison
                  // finds the middle; an odd number of cells would have no such points.
                  vertex.color = vertex.uv.x == 0.5f ? kLavaCore : kLavaEdge;
                  vertex.uv.y = -1.0f;
              });
}

}  // namespace

void Rock(Sculptor& s, Spot spot, Color color) {
    const auto placed = s.At(spot);
    s.Paint(color.Shaded(0.82f), 0, color, 0.6f);
    s.Faceted([&] { s.Rugged({{0.5f, -0.05f}, {0.56f, 0.25f}, {0.34f, 0.58f}, {0, 0.68f}}, 6, 0.3f); });
}

void Mound(Sculptor& s, Vec3 foot, Vec3 radii, Color low, Color high) {
    const auto placed = s.Place(foot, {}, radii);
    s.Paint(low, 0, high, 1).Lathe({}, {{1, 0}, {0.82f, 0.42f}, {0.58f, 0.76f}, {0.3f, 0.95f}, {0, 1}}, 12);
}

void Island(Sculptor& s, Spot spot) {
    const auto placed = s.At(spot);
    Mound(s, {}, {17, 0.7f, 9}, Color::Hex(0xF7DFA5), Color::Hex(0xF7DFA5));
    s.Paint(Color::Hex(0x2E9C6A), 0, Color::Hex(0x8BD862), 8);
    for (const Spot& peak : {Spot{-3, 1, 0, 1}, {6, 0, 40, 0.62f}, {-10, 0, 80, 0.42f}}) {
        const auto hill = s.At(peak);
        s.Faceted([&] { s.Rugged({{8, 0}, {5.5f, 3}, {3.4f, 6.4f}, {1.6f, 8}, {0, 8.4f}}, 9, 0.22f); });
    }
    // The random step gives 8 to 11 bushes, in a shallow arc from z -3.6 at the left end to -6.5
    // in the middle.
    for (float x = -12; x < 12; x += s.dice.Range(2.2f, 3.4f)) {
        s.Paint(Color::Hex(0x15854F), 0, kJungle.light, 4)
            .Sphere({x, 0.9f, x * x * 0.02f - 6.5f}, s.dice.Range(1.1f, 1.8f), 6);
    }
}

void Cliff(Sculptor& s, Spot spot) {
    const auto placed = s.At(spot);
    s.Paint(Color::Hex(0x6C8C96), 0, Color::Hex(0xC2C6B4), 6);
    s.Faceted([&] { s.Rugged({{2.7f, 0}, {2.4f, 0.9f}, {3.0f, 2.4f}, {2.9f, 4.6f}, {2.5f, 6.6f}}, 10, 0.16f); });
    // The rock's profile stops at radius 2.5 without closing, and this wider mound caps it.
    Mound(s, {0, 6.3f, 0}, {3.0f, 1.9f, 3.0f}, kJungle.dark, kJungle.light);
    for (int clump = 0; clump < 6; ++clump) {
        const float y = clump < 4 ? s.dice.Range(5.6f, 6.4f) : s.dice.Range(1.8f, 4.2f);
        const Vec3 ledge = Around(clump < 4 ? 175.0f + clump * 63 : clump * 130.0f - 315, 2.6f, y);
        s.Paint(kJungle.dark, y - 0.7f, kJungle.light, y + 1.2f)
            .Ellipsoid(ledge, Vec3(1.2f, 0.85f, 1.1f) * s.dice.Range(0.7f, 1.1f), 8);
    }
}

void Waterfall(Sculptor& s, Spot spot) {
    constexpr int kStrands = 5;
    const auto placed = s.At(spot);
    for (int strand = 0; strand < kStrands; ++strand) {
        s.Paint(kWhite, 0, Color::Hex(strand % 2 == 0 ? 0x7FE3F0 : 0xD9FAFF), 3);
        const auto fall = [&](float u, float v) {
            // Each strand covers a fifth of the width, so its edge at u 1 is the next one's edge
            // at u 0. The height drops with the square of v, slowly and then fast, while the
            // square root carries the water forward early on.
            return Vec3(((strand + u) / kStrands - 0.5f) * (1.1f + 0.7f * v), 6.6f * (1 - v * v),
                        -2.7f - 1.5f * std::sqrt(v));
        };
        s.Glowing([&] { s.Fluttering(0.12f, [&] { s.Sheet(1, 6, fall); }); }, 0.8f);
    }
    s.Paint(kWhite);
    for (const float x : {-1.1f, -0.4f, 0.4f, 1.1f}) {
        s.Glowing([&] { s.Sphere({x, 0.1f, -4.4f}, 0.85f - std::abs(x) * 0.25f, 8); }, 0.6f);
    }
}

void SnowyMountain(Sculptor& s, Spot spot) {
    const std::vector<Vec2> profile{{11, 0},      {8.6f, 1.2f}, {6.8f, 2.8f}, {5.2f, 4.4f},
                                    {4.0f, 5.8f}, {2.3f, 7.6f}, {0, 10}};
    const auto placed = s.At(spot);
    s.Mosaic([&] { s.Rugged(profile, 14, 0.3f); }, spot.Position(),
             [&](Vec3 point) {
                 const float height = point.y / spot.size;
                 // The random shift makes the snow line ragged: between 4.1 and 6.3 the roll
                 // decides, and at height 5 it has to exceed 0.2. It comes first in the condition,
                 // so it is rolled on every call.
                 const bool snowy = height + s.dice.Range(-1.1f, 1.1f) > 5.2f || height < 0.6f;
                 return snowy ? kWhite : Lerp(Color::Hex(0x5873C2), Color::Hex(0x7F93D8), height / 5);
             });
}

void Volcano(Sculptor& s, Spot spot) {
    const auto placed = s.At(spot);
    std::vector<Vec2> profile;
    for (const float height : {0.0f, 1.5f, 3.5f, 5.5f, 7.5f, 9.0f, 10.0f})
        profile.emplace_back(VolcanoRadius(height), height);
    s.Paint(Color::Hex(0x3A2C48), 2, Color::Hex(0x7A4658), 10).Faceted([&] { s.Rugged(profile, 18, 0.09f); });
    s.Glowing([&] { Mound(s, {0, 9.7f, 0}, {2.2f, 0.8f, 2.2f}, kLavaEdge, kLavaCore); });
    for (const auto& [bearing, length] : {std::pair{232.0f, 5.5f}, {262.0f, 10.0f}, {288.0f, 3.5f}, {312.0f, 7.5f}}) {
        LavaRibbon(s, 10, [&](float across, float along) {
            // along 0 is the tail of the flow and 1 the crater, where it is widest. The radius is
            // enlarged by a tenth plus 0.1 to lift the lava off the roughened slope.
            const float height = 10.0f - length * (1 - along);
            const Vec3 middle =
                Around(bearing + 5 * std::sin(height * 1.4f + bearing), VolcanoRadius(height) * 1.1f + 0.1f, height);
            return middle + kRight * across * (0.12f + 0.42f * along);
        });
    }
}

void BasaltColumns(Sculptor& s, Spot spot) {
    const auto placed = s.At(spot);
    for (int column = 0; column < 7; ++column) {
        const Vec3 foot = column == 0 ? Vec3() : Around(column * 60.0f + 30, 0.72f);
        // foot.z stays within 0.72 of zero, so columns with a larger z tend to be taller, the
        // added 0.3 keeps the lowest above 0.2, and none outgrows the middle one.
        const float height = column == 0 ? 2.4f : s.dice.Range(0.5f, 1.3f) + foot.z * 0.8f + 0.3f;
        s.Paint(kBasalt.Shaded(0.75f), 0, kBasalt.Shaded(1.45f), 2.4f).Faceted([&] {
            s.Lathe(foot, {{0.4f, 0}, {0.4f, height}, {0, height}}, 6);
        });
    }
}

void LavaStream(Sculptor& s, const std::vector<Vec2>& course, float width) {
    constexpr float kHeight = 0.015f;
    constexpr int kStepsPerBend = 4;
    LavaRibbon(s, kStepsPerBend * static_cast<int>(course.size()), [&](float across, float along) {
        // The direction is taken between two nearby points of the curve. The course needs at least
        // two different points, or there is nothing to normalise.
        const Vec2 heading = glm::normalize(OnCourse(course, along + 0.02f) - OnCourse(course, along - 0.02f));
        const float swelling = 1.0f + 0.22f * std::sin(along * 23.0f + across);
        // The root of the sine tapers both ends to nothing. At along 1 rounding can make the sine
        // slightly negative, and without the max its root would be NaN.
        const float halfWidth = width / 2 * swelling * std::sqrt(std::max(0.0f, std::sin(along * kPi)));
        const Vec2 point = OnCourse(course, along) + Vec2(heading.y, -heading.x) * across * halfWidth;
        return Vec3(point.x, kHeight, point.y);
    });
}
