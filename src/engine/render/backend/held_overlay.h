#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/backend/painter.h"

namespace engine {

// Paints the overlay. Runs of triangles that it draws alike for three frames in a row are painted once into pictures
// of their own, each then laid over the new world in one blended pass, and only the rest is drawn anew. On a
// software rasteriser the calling thread sets up every triangle, and a screen of panels, cards and text has
// thousands, of which an animation moves a few.
class HeldOverlay {
public:
    // Triangles from `first` to before `end`, in the order drawn.
    struct Run {
        std::size_t first = 0;
        std::size_t end = 0;

        std::size_t Size() const { return end - first; }
    };

    explicit HeldOverlay(Painter& painter);

    // Called first in each drawn frame: paints what the last overlay taken had settled, so that the rasteriser has
    // finished it by the time it is shown.
    void PaintSettled(const Mat4& toClip);
    // Takes each drawn frame's overlay, at the screen's size. `redrawn` are the textures that cameras draw into in
    // every frame.
    void Take(const DrawList& overlay, std::span<const Texture* const> redrawn);
    // Draws the overlay last taken into the framebuffer and viewport that are bound.
    void Draw(const DrawList& overlay, const Mat4& toClip);

private:
    struct Picture {
        TexturePtr texture;
        gl::Framebuffer framebuffer;
        Run run;                            // empty when the picture holds nothing
        Vec4 area{0.0f, 0.0f, 1.0f, 1.0f};  // what of the screen its triangles reach, as in the shader
    };

    void FitScreen();
    void Age(const DrawList& overlay, std::span<const Texture* const> redrawn);
    Run Moved(Run run) const;
    std::vector<Run> SettledRuns() const;
    void Paint(Picture& picture, const DrawList& overlay, Run run);
    void Show(const Picture& picture);
    void DrawTriangles(const DrawList& overlay, Run run);

    Painter& painter_;
    Material show_{"engine/held_overlay"};
    MeshPtr wholeTarget_;
    std::array<Picture, 2> pictures_;  // in the order drawn
    DrawList last_;
    std::vector<std::uint64_t> lastRevisions_;  // of each of its batches' texture
    std::vector<Run> settled_;                  // of the last overlay taken, to paint
    std::vector<std::uint8_t> ages_;  // of each triangle of the overlay taken: for how many frames before it was alike
    static constexpr std::uint32_t kGone = ~std::uint32_t{0};
    std::vector<std::uint32_t> nowAt_;  // for each triangle of the overlay taken before, where its like is, or kGone
};

}  // namespace engine
