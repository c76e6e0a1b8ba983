/*
 * Picks what a transform step moves and writes positions to it. A rectangle takes precedence, even
 * over an m_Transform that was set.
 */
#include "kit/tweeners/transform_tweeners.h"

Object& TransformTweener::Moved() const {
    if (const auto rectangle = Rectangle()) return rectangle->Self();
    return m_Transform ? *m_Transform : Self();
}

void TransformTweener::SetEnds(const Vec3& origin, const Vec3& target) {
    // Throws std::out_of_range when there is no step yet.
    tweenDatas.at(0).origin = origin;
    tweenDatas.at(0).target = target;
}

void PositionTweener::Apply(const Vec3& lerpValue) {
    if (const auto rectangle = Rectangle()) return rectangle->SetAnchoredPosition(lerpValue);
    inWorldSpace ? Moved().SetPosition(lerpValue) : Moved().SetLocalPosition(lerpValue);
}
