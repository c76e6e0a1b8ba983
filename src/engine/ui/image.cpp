/*
 * Turns an image's settings into triangles. Build takes a picture mesh or a shape mesh, sets its
 * blend, then cuts it to the fill fraction: one clip for a straight fill, one or two clipped
 * copies for a dial.
 */
#include "engine/ui/image.h"

#include "engine/ui/ui_mesh.h"

namespace engine {
namespace {

float Largest(Vec2 v) { return std::max(v.x, v.y); }
float Smallest(Vec2 v) { return std::min(v.x, v.y); }

// `part` is in fractions of the picture.
void AddPicturePart(UiMesh& mesh, const Rect& rect, const TextureRegion& region, const Rect& part) {
    mesh.style.texture = region.texture;
    // A cell without width or height is dropped, so a side with no border adds no slices.
    if (Smallest(rect.Size()) > 0.0f) mesh.AddQuad(rect, {region.Uv(part.min), region.Uv(part.max)});
}

// The corners shrink together when the rectangle is too small for them.
void AddNineSlice(UiMesh& mesh, const Rect& rect, const Sprite& sprite, float pixelsPerUnit) {
    const Vec2 low(sprite.Border().x, sprite.Border().y);
    const Vec2 high(sprite.Border().z, sprite.Border().w);
    // Stays 1 while the borders fit. Borders of 30 and 30 in a width of 40 give 40 / 60, so each
    // corner shrinks to 20 and the middle closes up.
    const float shrink = Smallest(rect.Size() / glm::max(low + high, rect.Size()));
    const std::array<Vec2, 4> lines{rect.min, rect.min + low * shrink, rect.max - high * shrink, rect.max};
    // Taken from the unshrunk borders, so a shrunken corner still shows its whole part of the
    // picture.
    const std::array<Vec2, 4> cuts{Vec2(0.0f), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1.0f)};
    const auto cell = [](const auto& grid, size_t x, size_t y) {
        return Rect{{grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y}};
    };
    const TextureRegion& region = sprite.Image(pixelsPerUnit);
    for (size_t i = 0; i < 9; ++i) AddPicturePart(mesh, cell(lines, i % 3, i / 3), region, cell(cuts, i % 3, i / 3));
}

// The normal points to the part that stays: Left at 0.25 of a width of 200 puts the edge 50 from
// the left, facing left.
HalfPlane StraightFillEdge(const Rect& rect, FillFrom from, float fill) {
    const Vec2 filled = rect.Size() * fill;
    switch (from) {
        case FillFrom::Right: return {rect.max - filled, {1.0f, 0.0f}};
        case FillFrom::Bottom: return {rect.min + filled, {0.0f, -1.0f}};
        case FillFrom::Top: return {rect.max - filled, {0.0f, 1.0f}};
        default: return {rect.min + filled, {-1.0f, 0.0f}};
    }
}

// A sector of more than half a turn is not convex, so each half of the dial is cut by itself.
void AddDial(std::vector<UiMesh>& meshes, const UiMesh& whole, Vec2 center, float fill, float sense) {
    const float angle = 2.0f * kPi * fill;
    // At a clockwise fill of 0.25 the normal is (0, 1), which leaves the upper quarter of the
    // right half.
    const HalfPlane behindHand{center, {-std::cos(angle) * sense, std::sin(angle)}};
    meshes.push_back(whole);
    meshes.back().Clip({center, {sense, 0.0f}});
    // Past half a turn the first copy stays a full half, and back() below is the second, which the
    // hand cuts. At 0.75 clockwise that one keeps its lower quarter.
    if (fill > 0.5f) {
        meshes.push_back(whole);
        meshes.back().Clip({center, {-sense, 0.0f}});
    }
    meshes.back().Clip(behindHand);
}

}  // namespace

void Image::Build(std::vector<UiMesh>& meshes, float pixelsPerUnit) {
    const Rect rect = ShownRect();
    if (fill_ == 0.0f || Smallest(rect.Size()) <= 0.0f) return;
    UiMesh mesh = sprite_ ? PictureMesh(pixelsPerUnit) : ShapeMesh(pixelsPerUnit);
    mesh.style.blend = additive_ ? Blend::Additive : Blend::Alpha;

    if (fill_ < 1.0f && (fillFrom_ == FillFrom::Clockwise || fillFrom_ == FillFrom::CounterClockwise)) {
        return AddDial(meshes, mesh, rect.Center(), fill_, fillFrom_ == FillFrom::Clockwise ? 1.0f : -1.0f);
    }
    if (fill_ < 1.0f) mesh.Clip(StraightFillEdge(rect, fillFrom_, fill_));
    meshes.push_back(std::move(mesh));
}

Rect Image::ShownRect() const {
    const Rect rect = Area().LocalRect();
    if (!sprite_ || fit_ != PictureFit::Contain) return rect;
    // The smaller ratio keeps all of the picture inside: 100 by 50 in 200 by 200 has ratios 2 and
    // 4, so it shows at 200 by 100.
    const Vec2 half = sprite_.Size() * Smallest(rect.Size() / sprite_.Size()) * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

UiMesh Image::PictureMesh(float pixelsPerUnit) const {
    UiMesh mesh;
    const Rect rect = ShownRect();
    if (fit_ == PictureFit::Stretch && sprite_.Border() != Vec4(0.0f)) {
        AddNineSlice(mesh, rect, sprite_, pixelsPerUnit);
        return mesh;
    }
    const Vec2 zoom = rect.Size() / sprite_.Size();
    // Cover crops the axis that needs less zoom: 100 by 50 in 200 by 200 has zoom (2, 4) and half
    // (0.25, 0.5), so the middle half of the width shows.
    const Vec2 half = fit_ == PictureFit::Cover ? zoom / Largest(zoom) * 0.5f : Vec2(0.5f);
    AddPicturePart(mesh, rect, sprite_.Image(pixelsPerUnit * Largest(zoom)), {0.5f - half, 0.5f + half});
    return mesh;
}

UiMesh Image::ShapeMesh(float pixelsPerUnit) const {
    UiMesh mesh;
    AddShape(mesh, shape_, Area().LocalRect(), pixelsPerUnit);
    return mesh;
}

}  // namespace engine
