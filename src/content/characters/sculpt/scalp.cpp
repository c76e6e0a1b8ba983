#include "content/characters/sculpt/scalp.h"

namespace {

constexpr int kShellRings = 7;

// The heights above the skull's centre, square to the hat, between which a hat presses the hair down,
// and how far off the scalp it may still be there.
struct Press {
    const char* name;
    float from;
    float to;
    float lift;
    // The share of its height above the nape that a ponytail loses, to pass beneath the hat.
    float tailDrop;
};

constexpr Press kPresses[] = {
    {"UnderBand", 0.045f, 0.115f, 0.014f, 0.0f},
    {"UnderCrown", 0.05f, 1.0f, 0.012f, 0.65f},
    {"UnderTightCap", 0.015f, 1.0f, 0.004f, 0.65f},
};
constexpr float kNapeHeight = 1.4f;
constexpr float kPressFalloff = 0.03f;

Vec3 Pressed(const Vec3& position, const Press& press) {
    const Vec3 offset = position - Scalp::kCentre;
    const Vec3 limit = offset / std::max(1.0f, glm::length(offset / (Scalp::kRadii + press.lift)));
    const float height = glm::dot(Lerp(offset, limit, 0.5f), Euler({Scalp::kHatPitch, 0, 0}) * kUp);
    const float outside = std::max(press.from - height, height - press.to);
    return (limit - offset) * InverseLerp(kPressFalloff, 0.0f, outside);
}

}  // namespace

Vec3 Scalp::Point(float azimuth, float elevation, float lift) {
    return kCentre + Euler({-elevation, azimuth, 0.0f}) * kForward * (kRadii + lift);
}

void Scalp::AddHairFits(MeshData& hair, int headBone) {
    for (const Press& press : kPresses) {
        BlendShape& shape = hair.blendShapes.emplace_back(BlendShape{press.name, {}});
        for (size_t i = 0; i < hair.vertices.size(); ++i) {
            const bool onHead = hair.skin[i].bones[0] == headBone && hair.skin[i].weights[0] == 1.0f;
            const Vec3& position = hair.vertices[i].position;
            const Vec3 drop = -kUp * std::max(position.y - kNapeHeight, 0.0f) * press.tailDrop;
            shape.offsets.push_back(onHead ? Pressed(position, press) : drop);
        }
    }
}

Surface Shell::Build() const {
    constexpr float kTuck = -0.012f;
    constexpr float kLip = 0.035f;
    Surface surface{{kShellRings + 1, {{}, bones}}};
    for (int point = 0; point < sides; ++point) {
        const float azimuth = Surface::AngleOf(point, sides);
        const float lowest = edge.Evaluate(std::abs(azimuth));
        const auto at = [&](float elevation, float lift) {
            const Vec3 following = Scalp::Point(azimuth, elevation, lift);
            const Vec3 hanging = Flat(Scalp::Point(azimuth, std::max(elevation, 0.0f), lift)) + kUp * following.y;
            return Lerp(following, hanging, lift > 0.0f ? hang : 0.0f);
        };
        const float notch = point % 2 == 1 ? ragged : 0.0f;
        // The first ring dives under the skin, which gives the edge its thickness.
        surface.rings[0].points.push_back(at(lowest + notch, kTuck));
        for (int ring = 1; ring <= kShellRings; ++ring) {
            const float t = Lerp(kLip, 1.0f, static_cast<float>(ring - 1) / (kShellRings - 1));
            const float elevation = Lerp(lowest, 90.0f, t) + (ring == 1 ? notch : 0.0f);
            surface.rings[ring].points.push_back(at(elevation, Lerp(thickness.x, thickness.y, t)));
        }
    }
    return surface;
}
