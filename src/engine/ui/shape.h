#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

struct UiMesh;

// Which corners of a shape are rounded.
enum class Corners { All, Top, Bottom, Left, Right };

// A rounded box, described rather than pictured, so that it is sharp at any size and density.
// Lengths are in canvas units. The default is a plain white rectangle.
struct Shape {
    // As a radius: round ends, or a circle for a square.
    static constexpr float kRound = 1e5f;

    float radius = 0.0f;
    Corners corners = Corners::All;
    // The face shades from one to the other.
    Color top;
    Color bottom = top;

    // Inside the rectangle.
    float border = 0.0f;
    Color borderColor = kBlack;
    // A band between the face and the border: below the face for a raised look, above it when negative.
    float lip = 0.0f;
    Color lipColor = kBlack;
    // The opacity of a highlight across the upper part of the face.
    float gloss = 0.0f;

    // Outside the rectangle. With no drop and a light colour it is a glow.
    float shadowDrop = 0.0f;
    float shadowBlur = 0.0f;
    Color shadowColor = kTransparent;

    bool operator==(const Shape&) const = default;
};

// Adds the shape's triangles, with edges softened over one pixel. Layers leave out what an opaque layer above
// them covers, since every pixel drawn twice costs on a software rasteriser.
void AddShape(UiMesh& mesh, const Shape& shape, const Rect& rect, float pixelsPerUnit);

}  // namespace engine
