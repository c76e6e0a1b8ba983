#pragma once

#include "engine/scene/hierarchy_listener.h"
#include "engine/ui/anchor.h"
#include "engine/ui/insets.h"

namespace engine {

// The rectangle of a UI element, in canvas units with y up. Its pivot is the object's own position, so moving,
// scaling, turning and re-parenting the object all work as they do anywhere else.
//
// Two anchors, fractions of the parent's rectangle, say how it follows when the parent is resized: where they
// coincide it keeps its size, and where they are apart it stretches. It starts centred, 100 by 100.
class UiRect final : public Component, public HierarchyListener {
public:
    // The object's rectangle, which is added if it has none.
    static UiRect& Of(Object& object);

    // Pins the rectangle's own `anchor` point to the same point of its parent, moved by `offset`.
    void Place(Vec2 anchor, Vec2 offset, Vec2 size);
    // Covers the parent less the margins, whatever size the parent takes.
    void Stretch(const Insets& margins = {});
    // Covers the part of the parent between two anchors, less the margins.
    void Span(Vec2 anchorMin, Vec2 anchorMax, const Insets& margins = {});

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    // The rectangle's edges keep their distances from the anchors.
    void SetAnchors(Vec2 min, Vec2 max);

    Vec2 Pivot() const { return pivot_; }
    // The rectangle stays where it is and the object moves.
    void SetPivot(Vec2 pivot);
    // Scales and turns about its centre from now on, while it is still placed by, and grows from, the former pivot.
    void CenterPivot();

    // The pivot's offset from its anchor.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    // Puts the bottom left corner at a point of the parent's space.
    void SetCorner(Vec2 corner);

    // A passing displacement for animations, which anchors and layouts do not see.
    Vec2 Shift() const { return shift_; }
    void SetShift(Vec2 shift);

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, size_.y}); }
    void SetHeight(float height) { SetSize({size_.x, height}); }

    // In the object's own space.
    Rect LocalRect() const { return {-pivot_ * size_, (Vec2(1.0f) - pivot_) * size_}; }
    // The bounds in world space, which on a screen canvas is pixels from the screen's bottom left.
    Rect WorldRect() const;
    Vec2 ToLocal(Vec2 worldPoint) const { return Self().ToLocal(Vec3(worldPoint, Self().Position().z)); }
    bool Contains(Vec2 worldPoint) const;

    void OnParentChanged(Handle<Object> formerParent, Keep keep) override;
    void OnSiblingIndexChanged() override;

private:
    static constexpr float kDefaultSide = 100.0f;

    void OnEnable() override;
    void OnDisable() override;

    // Where the object stands at an anchored position of zero.
    Vec2 RestingPoint() const;
    Vec2 AnchorSpan() const { return parentRect_.Size() * (anchorMax_ - anchorMin_); }
    void Follow(const Rect& parentRect);
    void RefreshSize() { Resize(AnchorSpan() + surplus_); }
    void Resize(Vec2 size);
    void TellDependants();
    void MoveObject(Vec2 localPosition);

    Vec2 anchorMin_ = Anchor::kCenter;
    Vec2 anchorMax_ = Anchor::kCenter;
    Vec2 pivot_ = Anchor::kCenter;
    // The point of the rectangle that the anchored position is of.
    Vec2 hold_ = Anchor::kCenter;
    Vec2 size_{kDefaultSide};
    // How much larger than the span of its anchors it is.
    Vec2 surplus_{kDefaultSide};
    Vec2 shift_{0.0f};
    // The parent's rectangle that the object's position was last worked out from.
    Rect parentRect_{};
};

}  // namespace engine
