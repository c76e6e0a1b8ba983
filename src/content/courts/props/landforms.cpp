#include "content/courts/props/landforms.h"

#include "content/courts/props/plants.h"
#include "content/courts/stage/noise.h"

namespace {

constexpr Color kLavaCore = Color::Hex(0xFFD23C);
constexpr Color kLavaEdge = Color::Hex(0xF2481E);
constexpr Color kBasalt = Color::Hex(0x4A3C55);
constexpr Foliage kJungle{Color::Hex(0x1C9457), Color::Hex(0x6FD455)};

float VolcanoRadius(float height) { return 2.0f + 15.0f * std::pow(1.0f - height / 10.0f, 1.7f); }

// Bright along its middle; `point` is asked for -1 to 1 across and 0 to 1 along.
void LavaRibbon(Sculptor& s, int steps, const std::function<Vec3(float across, float along)>& point) {
    s.Marking([&] { s.Sheet(2, steps, [&](float u, float v) { return point(2 * u - 1, v); }); }, [](Vertex& vertex) {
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
    Mound(s, {-3, 0, 1}, {8, 7.5f, 6}, kJungle.dark, kJungle.light);
    Mound(s, {6, 0, -1}, {8, 4.2f, 5}, kJungle.dark, kJungle.light);
    Mound(s, {-10, 0, -2}, {5, 2.6f, 4}, kJungle.dark, kJungle.light);
}

void Cliff(Sculptor& s, Spot spot) {
    const auto placed = s.At(spot);
    s.Paint(Color::Hex(0x6C8C96), 0, Color::Hex(0xC2C6B4), 6);
    s.Faceted([&] { s.Rugged({{2.7f, 0}, {2.4f, 0.9f}, {3.0f, 2.4f}, {2.9f, 4.6f}, {2.5f, 6.6f}}, 10, 0.16f); });
    Mound(s, {0, 6.3f, 0}, {3.0f, 1.9f, 3.0f}, kJungle.dark, kJungle.light);
    for (int clump = 0; clump < 6; ++clump) {
        const float y = clump < 4 ? s.dice.Range(5.6f, 6.4f) : s.dice.Range(1.8f, 4.2f);
        const Vec3 ledge = Around(clump < 4 ? 175.0f + clump * 63 : clump * 130.0f - 315, 2.6f, y);
        s.Paint(kJungle.dark, y - 0.7f, kJungle.light, y + 1.2f).Ellipsoid(ledge, Vec3(1.2f, 0.85f, 1.1f) * s.dice.Range(0.7f, 1.1f), 8);
    }
}

void Waterfall(Sculptor& s, Spot spot) {
    constexpr int kStrands = 5;
    const auto placed = s.At(spot);
    for (int strand = 0; strand < kStrands; ++strand) {
        s.Paint(kWhite, 0, Color::Hex(strand % 2 == 0 ? 0x7FE3F0 : 0xD9FAFF), 3);
        const auto fall = [&](float u, float v) {
            return Vec3(((strand + u) / kStrands - 0.5f) * (1.1f + 0.7f * v), 6.6f * (1 - v * v), -2.7f - 1.5f * std::sqrt(v));
        };
        s.Glowing([&] { s.Fluttering(0.12f, [&] { s.Sheet(1, 6, fall); }); }, 0.8f);
    }
    s.Paint(kWhite);
    for (const float x : {-1.1f, -0.4f, 0.4f, 1.1f}) {
        s.Glowing([&] { s.Sphere({x, 0.1f, -4.4f}, 0.85f - std::abs(x) * 0.25f, 8); }, 0.6f);
    }
}

void SnowyMountain(Sculptor& s, Spot spot) {
    const auto placed = s.At(spot);
    s.Paint([](Vec3 point) {
        const bool snowy = point.y + 4.5f * Noise(Vec2(point.x, point.z) * 0.9f) > 7.0f || point.y < 0.5f;
        return snowy ? kWhite : Color::Hex(0x7388CC);
    });
    s.Faceted([&] { s.Rugged({{11, 0}, {8, 1.8f}, {5.8f, 4}, {4.4f, 5.2f}, {2.6f, 7.2f}, {0, 10}}, 13, 0.3f); });
}

void Volcano(Sculptor& s, Spot spot) {
    const auto placed = s.At(spot);
    std::vector<Vec2> profile;
    for (const float height : {0.0f, 1.5f, 3.5f, 5.5f, 7.5f, 9.0f, 10.0f}) profile.emplace_back(VolcanoRadius(height), height);
    s.Paint(Color::Hex(0x3A2C48), 2, Color::Hex(0x7A4658), 10).Faceted([&] { s.Rugged(profile, 18, 0.09f); });
    s.Glowing([&] { Mound(s, {0, 9.7f, 0}, {2.2f, 0.8f, 2.2f}, kLavaEdge, kLavaCore); });
    for (const auto& [bearing, length] : {std::pair{232.0f, 5.5f}, {262.0f, 10.0f}, {288.0f, 3.5f}, {312.0f, 7.5f}}) {
        LavaRibbon(s, 10, [&](float across, float along) {
            const float height = 10.0f - length * (1 - along);
            const Vec3 middle = Around(bearing + 5 * std::sin(height * 1.4f + bearing), VolcanoRadius(height) * 1.1f + 0.1f, height);
            return middle + kRight * across * (0.12f + 0.42f * along);
        });
    }
}

void BasaltColumns(Sculptor& s, Spot spot) {
    const auto placed = s.At(spot);
    for (int column = 0; column < 7; ++column) {
        const Vec3 foot = column == 0 ? Vec3() : Around(column * 60.0f + 30, 0.72f);
        const float height = column == 0 ? 2.4f : s.dice.Range(0.5f, 1.3f) + foot.z * 0.8f + 0.3f;
        s.Paint(kBasalt.Shaded(0.75f), 0, kBasalt.Shaded(1.45f), 2.4f).Faceted([&] { s.Lathe(foot, {{0.4f, 0}, {0.4f, height}, {0, height}}, 6); });
    }
}

void LavaStream(Sculptor& s, const std::vector<Vec2>& course, float width) {
    constexpr float kHeight = 0.015f;
    const int last = static_cast<int>(course.size()) - 1;
    LavaRibbon(s, last, [&](float across, float along) {
        const int i = RoundToInt(along * last);
        const Vec2 heading = glm::normalize(course[std::min(i + 1, last)] - course[std::max(i - 1, 0)]);
        const float halfWidth = width / 2 * std::sqrt(std::max(0.01f, std::sin(along * kPi)));
        const Vec2 point = course[i] + Vec2(heading.y, -heading.x) * across * halfWidth;
        return Vec3(point.x, kHeight, point.y);
    });
}
