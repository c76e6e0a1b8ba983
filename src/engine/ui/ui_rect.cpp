/*
 * Keeps a rectangle's size and its object's position in step with the parent's rectangle. Position
 * is stored only in the object, and the anchored position is derived from it, so it must be read
 * before the anchors or parentRect_ change and written back after. A change of size or pivot runs
 * down through the children's Follow, and stops at a rectangle whose size stays the same.
 */
#include "engine/ui/ui_rect.h"

#include "engine/ui/layout.h"

namespace engine {
namespace {

Rect ParentRectOf(const Object& object) {
    const Handle<Object> parent = object.Parent();
    const Handle<UiRect> rect = parent ? parent->Get<UiRect>() : nullptr;
    return rect ? rect->LocalRect() : Rect{};
}

}  // namespace

UiRect& UiRect::Of(Object& object) {
    if (const auto existing = object.Get<UiRect>()) return *existing;
    UiRect& rect = object.Add<UiRect>();
    rect.Follow(ParentRectOf(object));
    // Follow does nothing if the parent's rectangle is empty, yet children already there still
    // need to learn of this one.
    rect.TellDependants();
    return rect;
}

void UiRect::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
    anchorMin_ = anchorMax_ = pivot_ = hold_ = anchor;
    surplus_ = size;
    size_ = glm::max(size, 0.0f);
    SetAnchoredPosition(offset);
    TellDependants();
}

void UiRect::Stretch(const Insets& margins) { Span(Anchor::kBottomLeft, Anchor::kTopRight, margins); }

// In a parent 800 wide with margins of 10 and 30, the surplus is -40 and the width 760. Held by
// its centre, the rectangle sits at 10 - 20 = -10 from the middle.
void UiRect::Span(Vec2 anchorMin, Vec2 anchorMax, const Insets& margins) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    surplus_ = -margins.Total();
    SetAnchoredPosition(Vec2(margins.left, margins.bottom) + surplus_ * hold_);
    RefreshSize();
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    const Vec2 anchored = AnchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    SetAnchoredPosition(anchored);
    RefreshSize();
}

// With a width of 100, going from 0 to 0.5 moves the object 50 to the right. Children are told
// because LocalRect is measured from the pivot.
void UiRect::SetPivot(Vec2 pivot) {
    MoveObject(Vec2(Self().LocalPosition()) + (pivot - pivot_) * size_);
    pivot_ = hold_ = pivot;
    TellDependants();
}

void UiRect::CenterPivot() {
    const Vec2 hold = hold_;
    SetPivot(Anchor::kCenter);
    hold_ = hold;
}

Vec2 UiRect::AnchoredPosition() const { return Vec2(Self().LocalPosition()) - RestingPoint(); }

void UiRect::SetAnchoredPosition(Vec2 position) { MoveObject(RestingPoint() + position); }

// The shift is added on top, so the corner is that of the rectangle without it.
void UiRect::SetCorner(Vec2 corner) { MoveObject(corner + pivot_ * size_ + shift_); }

void UiRect::SetShift(Vec2 shift) {
    MoveObject(Vec2(Self().LocalPosition()) + shift - shift_);
    shift_ = shift;
}

// With margins of 20 in a parent 30 wide, the width is 0 and the surplus -40. SetHeight leaves
// that -40 alone, so the width becomes 60 once the parent is 100 wide.
void UiRect::SetSize(Vec2 size) {
    size = glm::max(size, 0.0f);
    // An axis that is left alone keeps its margins, even while the parent is too small for them.
    surplus_ = glm::mix(surplus_, size - AnchorSpan(), glm::notEqual(size, size_));
    Resize(size);
}

Rect UiRect::WorldRect() const {
    const Rect local = LocalRect();
    const Vec2 first = Self().ToWorld(Vec3(local.min, 0.0f));
    Rect bounds{first, first};
    for (const Vec2& corner : {local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point = Self().ToWorld(Vec3(corner, 0.0f));
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

bool UiRect::Contains(Vec2 worldPoint) const {
    // A scale of zero cannot be undone to find the local point.
    const Vec3 scale = Self().WorldScale();
    return scale.x * scale.y != 0.0f && LocalRect().Contains(ToLocal(worldPoint));
}

void UiRect::OnParentChanged(Handle<Object> formerParent, Keep keep) {
    if (formerParent) Layout::Invalidate(*formerParent);
    // Either the anchors place it anew in the new parent, or it stays put and the surplus is
    // reworked to keep its size.
    if (keep == Keep::LocalPlace) {
        Follow(ParentRectOf(Self()));
    } else {
        parentRect_ = ParentRectOf(Self());
        surplus_ = size_ - AnchorSpan();
    }
    Layout::InvalidateParentOf(Self());
}

void UiRect::OnSiblingIndexChanged() { Layout::InvalidateParentOf(Self()); }

void UiRect::OnEnable() { Layout::InvalidateParentOf(Self()); }

void UiRect::OnDisable() { Layout::InvalidateParentOf(Self()); }

Vec2 UiRect::RestingPoint() const {
    const Vec2 anchor = parentRect_.min + parentRect_.Size() * glm::mix(anchorMin_, anchorMax_, hold_);
    return anchor + (pivot_ - hold_) * size_ + shift_;
}

void UiRect::Follow(const Rect& parentRect) {
    if (parentRect == parentRect_) return;
    const Vec2 anchored = AnchoredPosition();
    parentRect_ = parentRect;
    SetAnchoredPosition(anchored);
    RefreshSize();
}

void UiRect::Resize(Vec2 size) {
    size = glm::max(size, 0.0f);
    if (size == size_) return;
    // Keeps the held point still: with the pivot at 0.5 and the hold at 0, growing from 100 to 200
    // moves the object by 50.
    MoveObject(Vec2(Self().LocalPosition()) + (pivot_ - hold_) * (size - size_));
    size_ = size;
    TellDependants();
}

void UiRect::TellDependants() {
    for (const Object* child : Self().Children()) {
        if (const auto rect = child->Get<UiRect>()) rect->Follow(LocalRect());
    }
    Layout::Invalidate(Self());
}

void UiRect::MoveObject(Vec2 localPosition) { Self().SetLocalPosition(Vec3(localPosition, Self().LocalPosition().z)); }

}  // namespace engine
