/*
 * Collects coloured segments and turns each into a thin quad that faces the viewer. Boxes and
 * spheres are made of calls to Line, which drops everything while lines are hidden. The first
 * access in a new frame empties the list, whether it comes from Line or from Build.
 */
#include "engine/render/debug_lines.h"

#include "engine/core/run_static.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/view.h"

namespace engine::DebugLines {
namespace {

constexpr float kHalfWidthPerMetreAway = 0.0012f;
constexpr int kCircleSides = 24;

struct Segment {
    Vec3 from;
    Vec3 to;
    Color color;
};

struct State {
    bool shown = false;
    std::int64_t frame = 0;
    std::vector<Segment> segments;
};

RunStatic<State> state;

std::vector<Segment>& ThisFrame() {
    // The exchange stores the current frame and yields the one before, so the list is cleared once
    // a frame.
    if (std::exchange(state->frame, Time::Frame()) != Time::Frame()) state->segments.clear();
    return state->segments;
}

// Wraps round, so callers can ask for `axis + 1` and `axis + 2`.
Vec3 Axis(int index) { return glm::mat3(1.0f)[index % 3]; }

}  // namespace

void SetShown(bool shown) { state->shown = shown; }

bool Shown() { return state->shown; }

void Line(const Vec3& from, const Vec3& to, Color color) {
    if (Shown()) ThisFrame().push_back({from, to, color});
}

void Box(const Vec3& centre, const Vec3& size, Color color) {
    const Vec3 half = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            // The corner's signs place the edge along the other two axes; four edges for each of
            // three axes make the twelve.
            const Vec3 middle = centre + (Axis(axis + 1) * corner.x + Axis(axis + 2) * corner.y) * half;
            Line(middle - Axis(axis) * half, middle + Axis(axis) * half, color);
        }
    }
}

void Sphere(const Vec3& centre, float radius, Color color) {
    for (int axis = 0; axis < 3; ++axis) {
        const auto point = [&](int side) {
            // Turns a perpendicular axis in steps of 15 degrees; side 24 meets side 0 and closes
            // the circle.
            return centre + AngleAxis(360.0f * side / kCircleSides, Axis(axis)) * Axis(axis + 1) * radius;
        };
        for (int side = 0; side < kCircleSides; ++side) Line(point(side), point(side + 1), color);
    }
}

void Build(DrawList& list, const View& view) {
    list.SetStyle({.depthTest = false});
    for (const auto& [from, to, color] : ThisFrame()) {
        // Perpendicular both to the line and to the sight line, which turns the quad's flat side
        // to the viewer.
        const Vec3 across = Normalized(glm::cross(to - from, from - view.position)) * kHalfWidthPerMetreAway;
        const Vec3 atFrom = across * glm::distance(from, view.position);
        const Vec3 atTo = across * glm::distance(to, view.position);
        list.AddQuad(
            {{{from - atFrom, {}, color}, {from + atFrom, {}, color}, {to + atTo, {}, color}, {to - atTo, {}, color}}});
    }
}

}  // namespace engine::DebugLines
