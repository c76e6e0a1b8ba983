/*
 * Describes a rectangle with a radius for each corner, and derives hit tests and outlines from it.
 * Make limits the radii so that the corner circles fit, and Inset goes back through it. Corners
 * run anticlockwise from the bottom left.
 */
#include "engine/ui/rounded_box.h"

namespace engine {
namespace {

constexpr std::array<Vec2, 4> kCornerSigns{Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)};
// How far a straight piece may stray from the true arc, in pixels.
constexpr float kArcTolerance = 0.22f;
constexpr int kMostSegments = 32;

Vec2 CornerCenter(const RoundedBox& box, size_t corner) {
    return box.rect.Center() + kCornerSigns[corner] * (box.rect.Size() * 0.5f - box.radii[corner]);
}

}  // namespace

RoundedBox RoundedBox::Make(const Rect& rect, const std::array<float, 4>& radii) {
    const Vec2 center = rect.Center();
    // Crossed edges, as after too deep an inset, collapse onto the centre: x from 10 to 4 becomes
    // 7 to 7.
    RoundedBox box{{glm::min(rect.min, center), glm::max(rect.max, center)}, radii};
    const float largest = std::min(box.rect.Width(), box.rect.Height()) * 0.5f;
    for (float& radius : box.radii) radius = std::clamp(radius, 0.0f, largest);
    return box;
}

int RoundedBox::SegmentsFor(float radiusInPixels) {
    // A piece spanning an angle a strays from its arc by about radius * a * a / 8, solved here for
    // a quarter turn. A radius of 100 gives 11.84, so 12 pieces; 0 gives none.
    const float segments = kPi * 0.5f * std::sqrt(radiusInPixels / (8.0f * kArcTolerance));
    return std::min(static_cast<int>(std::ceil(segments)), kMostSegments);
}

RoundedBox RoundedBox::Inset(float distance) const {
    std::array<float, 4> inner = radii;
    for (float& radius : inner) radius -= distance;
    return Make({rect.min + distance, rect.max - distance}, inner);
}

bool RoundedBox::Contains(Vec2 point) const {
    for (size_t corner = 0; corner < radii.size(); ++corner) {
        const Vec2 beyond = (point - CornerCenter(*this, corner)) * kCornerSigns[corner];
        // The signs make both parts positive only outward of this corner's centre, where its
        // circle decides; elsewhere the rectangle does.
        if (beyond.x > 0.0f && beyond.y > 0.0f && glm::length(beyond) > radii[corner]) return false;
    }
    return rect.Contains(point);
}

std::vector<Vec2> RoundedBox::Outline(int segments) const {
    std::vector<Vec2> points;
    points.reserve(radii.size() * (segments + 1));
    for (size_t corner = 0; corner < radii.size(); ++corner) {
        const Vec2 center = CornerCenter(*this, corner);
        if (segments == 0) points.push_back(center + kCornerSigns[corner] * radii[corner]);
        for (int step = 0; segments > 0 && step <= segments; ++step) {
            // Corner 0 sweeps from 180 to 270 degrees, and each later one starts a quarter turn
            // further on.
            const float angle = kPi + kPi * 0.5f * (static_cast<float>(corner) + static_cast<float>(step) / segments);
            points.push_back(center + radii[corner] * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return points;
}

}  // namespace engine
