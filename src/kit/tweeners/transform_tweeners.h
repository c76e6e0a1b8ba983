#pragma once

#include "engine/ui/ui_rect.h"
#include "kit/tweeners/tweener.h"

// Moves a rectangle if it has or finds one on its object or beneath it, or else an object: by default its own.
class TransformTweener : public Tweener<TransformTweenData> {
public:
    Handle<UiRect> m_RectTransform;
    Handle<Object> m_Transform;

protected:
    virtual void Apply(const Vec3& lerpValue) = 0;

    Handle<UiRect> Rectangle() const { return m_RectTransform ? m_RectTransform : Self().GetInChildren<UiRect>(); }
    Object& Moved() const;
    void SetEnds(const Vec3& origin, const Vec3& target);

private:
    void InterpolateTween(const TransformTweenData& tween, float progress) final { Apply(tween.At(progress)); }
};

class PositionTweener : public TransformTweener {
public:
    // A rectangle always takes its anchored position.
    bool inWorldSpace = false;

    void SetPositions(const Vec3& origin, const Vec3& target) { SetEnds(origin, target); }

private:
    void Apply(const Vec3& lerpValue) override;
};

class RotationTweener : public TransformTweener {
public:
    void SetRotations(const Vec3& origin, const Vec3& target) { SetEnds(origin, target); }

private:
    void Apply(const Vec3& lerpValue) override { Moved().SetLocalRotation(Euler(lerpValue)); }
};

class ScaleTweener : public TransformTweener {
    void Apply(const Vec3& lerpValue) override { Moved().SetLocalScale(lerpValue); }
};
