#include "engine/ui/shine.h"

#include "engine/core/time.h"
#include "engine/ui/ui_painter.h"

namespace engine {
namespace {

constexpr Vec2 kTravel{0.9f, -0.436f};
// The streak waits this long at first, so that it does not cross something that is still appearing.
constexpr double kFirstPause = 0.6;

// One side of the streak, brightest on the line through `peak`. Dark parts, such as outlines and shadows, stay dark.
UiMesh Flank(UiMesh mesh, Vec2 peak, Vec2 outward, float reach, float strength) {
    const HalfPlane pastPeak{peak, outward};
    mesh.Clip(pastPeak);
    mesh.Clip({peak + outward * reach, -outward});
    for (UiVertex& vertex : mesh.vertices) {
        const float lightness = std::max({vertex.color.r, vertex.color.g, vertex.color.b});
        const float falloff = Clamp01(1.0f - pastPeak.Depth(vertex.position) / reach);
        vertex.color = kWhite.WithAlpha(vertex.color.a * lightness * lightness * falloff * strength);
    }
    // A picture keeps its own colours, so only adding it to itself lightens it.
    if (mesh.style.texture) mesh.style.blend = Blend::Additive;
    return mesh;
}

}  // namespace

void Shine::OnEnable() { enabledAt_ = Time::RealNow(); }

void Shine::PaintOver(const std::vector<UiMesh>& meshes, UiPainter& painter) const {
    const double sinceSweep = std::fmod(Time::RealNow() - enabledAt_ - kFirstPause, sweepSeconds + pauseSeconds);
    if (sinceSweep < 0.0 || sinceSweep > sweepSeconds) return;

    const Rect rect = Area().LocalRect();
    const float reach = width * 0.5f;
    const float travel = glm::dot(rect.Size() * 0.5f, glm::abs(kTravel)) + reach;
    const Vec2 peak = rect.Center() + kTravel * Lerp(-travel, travel, static_cast<float>(sinceSweep) / sweepSeconds);
    for (const UiMesh& mesh : meshes) {
        painter.Paint(Flank(mesh, peak, kTravel, reach, strength));
        painter.Paint(Flank(mesh, peak, -kTravel, reach, strength));
    }
}

}  // namespace engine
