/*
 * Builds props from the mesh builder's sheets, lofts, triangles and quads, and alters vertices
 * once they are in the mesh. Marking runs the shapes and then visits what they appended; Glowing
 * and Fluttering use it to write their settings into uv. Rugged draws from the shared dice, so
 * adding or moving a call to it changes what later draws give.
 */
#include "content/courts/stage/sculptor.h"

namespace {

Vec3 OnClockFace(float turns) { return {std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi), 0.0f}; }

}  // namespace

void Sculptor::Marking(const Shapes& shapes, const std::function<void(Vertex&)>& mark) {
    const size_t first = Data().vertices.size();
    shapes();
    // The span is taken after the shapes have run, since appending may move the vertices; `mark`
    // must not add any.
    for (Vertex& vertex : std::span(Data().vertices).subspan(first)) mark(vertex);
}

void Sculptor::Glowing(const Shapes& shapes, float share) {
    // Wrap this around Fluttering, not inside it: Fluttering reads v, and a v of -1 would double
    // its movement.
    Marking(shapes, [share](Vertex& vertex) { vertex.uv.y = -share; });
}

void Sculptor::Fluttering(float metres, const Shapes& sheets) {
    // At v = 1, the held edge, the movement is 0; at v = 0 it is the full -metres.
    Marking([&] { TwoSided(sheets); }, [metres](Vertex& vertex) { vertex.uv.x = -metres * (1.0f - vertex.uv.y); });
}

void Sculptor::Mosaic(const Shapes& shapes, Vec3 origin, const Brush& brush) {
    const size_t first = Data().vertices.size();
    Faceted(shapes);
    // Counts on Faceted adding three unshared vertices for each facet, in order.
    for (size_t i = first; i < Data().vertices.size(); i += 3) {
        const std::span facet = std::span(Data().vertices).subspan(i, 3);
        const Color color = brush((facet[0].position + facet[1].position + facet[2].position) / 3.0f - origin);
        for (Vertex& corner : facet) corner.color = color;
    }
}

void Sculptor::Striped(Vec3 base, const std::vector<Vec2>& profile, int gores, Color even, Color odd) {
    const int rows = static_cast<int>(profile.size()) - 1;
    for (int gore = 0; gore < gores; ++gore) {
        Paint(gore % 2 == 0 ? even : odd).Sheet(1, rows, [&](float u, float v) {
            const Vec2 level = profile[RoundToInt(v * rows)];
            // Rounding recovers the exact level: with four levels, v is 0, 1/3, 2/3 or 1 and the
            // index 0 to 3.
            return base + Around((gore + u) * 360.0f / gores, level.x, level.y);
        });
    }
}

void Sculptor::Rugged(const std::vector<Vec2>& profile, int sides, float roughness) {
    std::vector<float> ridges;
    for (int side = 0; side < sides; ++side) ridges.push_back(dice.Range(-roughness, roughness));
    std::vector<std::vector<Vec3>> rings;
    for (const Vec2& level : profile) {
        std::vector<Vec3>& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            // The weights add up to 1, so a roughness of 0.2 keeps the swell between 0.8 and 1.2.
            // The larger part is shared by all rings, which makes ridges run from bottom to top.
            const float swell = 1.0f + 0.7f * ridges[side] + 0.3f * dice.Range(-roughness, roughness);
            ring.push_back(Around(-360.0f * side / sides, level.x * swell, level.y));
        }
    }
    Loft(rings);
}

void Sculptor::Medallion(Vec3 centre, Vec2 radii, Color middle, Color rim, int sides) {
    Paint([=](Vec3 point) { return point == centre ? middle : rim; });
    const auto edge = [&](int side) { return centre + OnClockFace(static_cast<float>(side) / sides) * Vec3(radii, 0); };
    for (int side = 0; side < sides; ++side) Triangle(centre, edge(side), edge(side + 1));
}

void Sculptor::Star(Vec3 centre, float radius, float inner, int points) {
    const auto edge = [&](int i) {
        // Five points take ten steps of 36 degrees: even ones reach the full radius, odd ones the
        // notches.
        return centre + OnClockFace(0.5f * i / points) * radius * (i % 2 == 0 ? 1 : inner);
    };
    for (int i = 0; i < 2 * points; ++i) Triangle(centre, edge(i), edge(i + 1));
}

void Sculptor::Pane(Vec3 centre, Vec2 size) {
    const Vec3 right = kRight * size.x / 2.0f;
    const Vec3 up = kUp * size.y / 2.0f;
    Quad(centre - right - up, centre - right + up, centre + right + up, centre + right - up);
}

Vec3 Around(float degrees, float radius, float y) {
    return {std::cos(glm::radians(degrees)) * radius, y, std::sin(glm::radians(degrees)) * radius};
}

Vec3 Hanging(Vec3 from, Vec3 to, float sag, float along) {
    // A parabola that is 0 at both ends: with a sag of 2 it drops 1.5 at a quarter and 2 halfway.
    return Lerp(from, to, along) - kUp * (4.0f * sag * along * (1.0f - along));
}
