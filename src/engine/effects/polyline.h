#pragma once

#include "engine/effects/brush.h"
#include "engine/render/dynamic_renderer.h"
#include "engine/tween/curve.h"
#include "engine/tween/gradient.h"

namespace engine {

// A line through points in the world, as a band or as a row of dots.
class Polyline : public DynamicRenderer {
public:
    std::vector<Vec3> points;
    // Otherwise the points are in its object's space. The width is never scaled.
    bool worldSpace = true;
    // Lies in its object's x-y plane instead of facing the view.
    bool flat = false;

    // Both run from 0 at the first point to 1 at the last, by length.
    Curve width = Curve::Constant(0.1f);
    Gradient colors;
    float widthMultiplier = 1.0f;

    Brush brush;
    // Above 0, the brush's picture is stamped every so many metres, counted back from the last point.
    float dotSpacing = 0.0f;

protected:
    void BuildGeometry(DrawList& list, const View& view) override;
    void WarmUp(DrawList& list) override { brush.WarmUp(list); }

private:
    RibbonPoint At(const Vec3& position, float fraction) const;
    void AddDots(DrawList& list, const View& view, std::span<const Vec3> path, std::span<const float> distances) const;
};

}  // namespace engine
