#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

struct UiVertex {
    Vec2 position{0.0f};
    Vec2 uv{0.0f};
    Color color;
    // For the style's shader to interpret.
    Vec4 params{0.0f};
};

// The side of a line that `inward` points to.
struct HalfPlane {
    Vec2 point;
    Vec2 inward;

    // Positive inside, in multiples of the length of `inward`.
    float Depth(Vec2 position) const { return glm::dot(position - point, inward); }
};

// Flat triangles of one style.
struct UiMesh {
    DrawStyle style;
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;

    // `uvs.min` goes to the bottom left corner and `uvs.max` to the top right.
    void AddQuad(const Rect& rect, const Rect& uvs, Color color = kWhite, Vec4 params = Vec4(0.0f));
    // Four vertices that are already there, in order around the quad.
    void JoinQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }

    // Cuts away what lies outside. Masks, fills and shines are all made of such cuts, so none of them breaks a batch.
    void Clip(const HalfPlane& plane);
};

}  // namespace engine
