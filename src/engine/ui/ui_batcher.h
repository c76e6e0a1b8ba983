#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

// Gathers flat meshes into few draw calls, with the picture that painting them in order would give: each goes into
// the earliest batch of its style that is not beneath something it overlaps. A grid of cards then takes as many
// calls as one card does.
class UiBatcher {
public:
    void Add(const DrawStyle& style, const Rect& bounds, std::span<const FlatVertex> vertices,
             std::span<const uint32_t> indices);
    void Clear() { batches_.clear(); }
    void AppendTo(DrawList& list) const;

private:
    struct Batch {
        DrawStyle style;
        std::vector<Rect> covered = {};
        std::vector<FlatVertex> vertices = {};
        std::vector<uint32_t> indices = {};
    };

    Batch& BatchFor(const DrawStyle& style, const Rect& bounds);

    std::vector<Batch> batches_;
};

}  // namespace engine
