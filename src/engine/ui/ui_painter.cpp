/*
 * Walks the object tree from a canvas, parents before children, and passes each visible graphic's
 * mesh to the batcher in surface coordinates. Opacity travels down as an argument, while masks
 * pile up in clip_ as half planes that a point must satisfy all at once. The axes, origin and tint
 * are shared state that describes the graphic being painted, so they have to be set before its
 * Paint calls back with a mesh.
 */
#include "engine/ui/ui_painter.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace engine {
namespace {

constexpr float kFaintest = 1.0f / 255.0f;
// How far outside its rectangle a graphic may draw (a shadow, an outline) and still show past a mask's edge.
constexpr float kOverhang = 64.0f;

float OpacityOf(const Object& object) {
    const auto group = object.Get<FadeGroup>();
    return group ? group->alpha : 1.0f;
}

float InheritedOpacity(const Object& object) {
    const auto parent = object.Parent();
    return parent ? OpacityOf(*parent) * InheritedOpacity(*parent) : 1.0f;
}

}  // namespace

void UiPainter::PaintCanvas(const Object& canvas) {
    // PaintTree applies the canvas's own fade group, so only those of its ancestors are multiplied
    // in here.
    PaintTree(canvas, InheritedOpacity(canvas));
    batcher_.AppendTo(list_);
}

void UiPainter::Rehearse(const Object& root) {
    for (const Handle<Graphic> graphic : root.GetAllInChildren<Graphic>()) {
        Place(graphic->Self());
        graphic->Paint(*this);
    }
    DrawList unseen;
    batcher_.AppendTo(unseen);
    for (const DrawList::Batch& batch : unseen.Batches()) list_.AddWarmUp(batch.style);
}

void UiPainter::Paint(const UiMesh& mesh) {
    placed_ = mesh;
    for (UiVertex& vertex : placed_.vertices) vertex.position = ToSurface(vertex.position);
    for (const HalfPlane& plane : clip_) placed_.Clip(plane);
    if (placed_.indices.empty()) return;

    output_.clear();
    Rect bounds{placed_.vertices[0].position, placed_.vertices[0].position};
    // Runs over unused vertices too, because the indices count positions in the whole list. The
    // bounds can therefore be wider than what is left to see.
    for (const UiVertex& vertex : placed_.vertices) {
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        const Vec4 position(vertex.position, 0.0f, 1.0f);
        output_.push_back({surface_.isScreen ? position : surface_.toWorld * position, vertex.uv, vertex.color * tint_,
                           vertex.params});
    }
    placed_.style.depthTest = surface_.depthTest;
    batcher_.Add(placed_.style, bounds, output_, placed_.indices);
}

float UiPainter::Scale() const { return std::max(glm::length(axes_[0]), glm::length(axes_[1])) / surface_.unit; }

// The object's own graphics are painted before its mask is pushed, so the mask cuts only what is
// beneath it. A group at 0.5 inside another at 0.5 paints at 0.25.
void UiPainter::PaintTree(const Object& object, float alpha) {
    alpha *= OpacityOf(object);
    if (alpha < kFaintest) return;
    object.Each<Graphic>([&](Graphic& graphic) { PaintGraphic(graphic, alpha); });
    if (object.Children().empty()) return;

    const size_t outerClip = clip_.size();
    if (const auto mask = object.Get<Mask>(); mask && mask->IsLive()) PushMask(*mask);
    for (const Object* child : object.Children()) {
        if (child->IsActive() && !Canvas::IsOn(*child)) PaintTree(*child, alpha);
    }
    clip_.resize(outerClip);
}

void UiPainter::PaintGraphic(Graphic& graphic, float alpha) {
    tint_ = graphic.Tint() * kWhite.WithAlpha(alpha);
    if (!graphic.IsLive() || tint_.a < kFaintest) return;
    const Rect local = graphic.Area().LocalRect();
    Place(graphic.Self());
    if (glm::determinant(axes_) == 0.0f || IsMaskedOut(local)) return;
    // Whatever was painted before would be hidden, so both the pending batches and the finished
    // list are dropped.
    if (FillsScreen(graphic)) {
        batcher_.Clear();
        list_.Clear();
        list_.coversScreen = true;
    }
    graphic.Paint(*this);
}

void UiPainter::PushMask(const Mask& mask) {
    const RoundedBox box = mask.Box();
    Place(mask.Self());
    // The left of an edge is inside when the outline runs anticlockwise: (1, 0) gives (0, 1).
    // Mirrored axes reverse the outline, and the sign turns it back.
    const float winding = glm::determinant(axes_) < 0.0f ? -1.0f : 1.0f;
    const auto outline = box.Outline(RoundedBox::SegmentsFor(box.LargestRadius() * Scale() * PixelsPerUnit()));
    constexpr float kShortestEdge = 0.01f;
    const size_t before = clip_.size();
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
        if (glm::length(edge) < kShortestEdge) continue;
        const Vec2 along = axes_ * edge * winding;
        clip_.push_back({ToSurface(outline[i]), {-along.y, along.x}});
    }
    // A mask with no area has too few edges to shut anything in; two opposed half planes shut everything out.
    if (clip_.size() - before < 3) clip_.insert(clip_.end(), {{{1, 0}, {1, 0}}, {{0, 0}, {-1, 0}}});
}

void UiPainter::Place(const Object& object) {
    const Mat4 matrix = surface_.isScreen ? object.WorldMatrix() : surface_.fromWorld * object.WorldMatrix();
    axes_ = {Vec2(matrix[0]), Vec2(matrix[1])};
    origin_ = matrix[3];
}

// Adds the rectangle's reach toward the inside to its centre's depth. With unscaled axes, a centre
// 100 outside a vertical edge and a half width of 20 give -100 + 20 + 64 = -16, so nothing can
// show. Planes are tried one at a time, so a rectangle past a corner may pass and is left to Clip.
bool UiPainter::IsMaskedOut(const Rect& local) const {
    const Vec2 center = ToSurface(local.Center());
    const Vec2 reach = local.Size() * 0.5f + kOverhang;
    return std::ranges::any_of(clip_, [&](const HalfPlane& plane) {
        return plane.Depth(center) + glm::dot(glm::abs(plane.inward * axes_), reach) < 0.0f;
    });
}

// An upright rectangle that holds two opposite pixel centres holds all between them: (0.5, 0.5)
// and (1919.5, 1079.5) on a 1920 by 1080 screen.
bool UiPainter::FillsScreen(const Graphic& graphic) const {
    if (!graphic.opaque || !surface_.isScreen || tint_.a < 1.0f || !clip_.empty()) return false;
    const Rect pixelCenters{Vec2(0.5f), Screen::Size() - 0.5f};
    const bool upright = axes_[0].y == 0.0f && axes_[1].x == 0.0f;
    return upright && graphic.Area().Contains(pixelCenters.min) && graphic.Area().Contains(pixelCenters.max);
}

}  // namespace engine
