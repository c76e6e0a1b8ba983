#include "engine/ui/graphic.h"

#include "engine/ui/ui_painter.h"

namespace engine {
namespace {

// A graphic is built again for a scale this many times larger or smaller than the last, once it rests there.
constexpr float kScaleTolerance = 1.25f;
constexpr float kSmallestRestingScale = 0.2f;

}  // namespace

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

void Graphic::Paint(UiPainter& painter) {
    const float density = RestingDensity(painter);
    if (!built_ || builtRect_ != Area().LocalRect() || builtDensity_ != density) {
        built_ = true;
        builtRect_ = Area().LocalRect();
        builtDensity_ = density;
        meshes_.clear();
        Build(meshes_, density);
        Self().Each<GraphicEffect>([this](const GraphicEffect& effect) {
            if (effect.IsLive()) effect.Alter(meshes_);
        });
    }
    for (const UiMesh& mesh : meshes_) painter.Paint(mesh);
    Self().Each<GraphicEffect>([&](const GraphicEffect& effect) {
        if (effect.IsLive()) effect.PaintOver(meshes_, painter);
    });
}

// Ignores the scales that an animation passes through, each of which would rasterise the picture anew.
float Graphic::RestingDensity(const UiPainter& painter) {
    const float scale = painter.Scale();
    const bool resting = std::exchange(lastScale_, scale) == scale && scale >= kSmallestRestingScale;
    if (resting && std::max(scale / restingScale_, restingScale_ / scale) > kScaleTolerance) restingScale_ = scale;
    return painter.PixelsPerUnit() * restingScale_;
}

void GraphicEffect::InvalidateGraphic() const {
    Self().Each<Graphic>([](Graphic& graphic) { graphic.Invalidate(); });
}

}  // namespace engine
