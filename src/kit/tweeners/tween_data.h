/*
 * Holds the data of one tween step: how long it lasts, how time maps to progress, and the ends to
 * blend between. A Tweener evaluates the curve, and its subclasses blend the ends by the result.
 */
#pragma once

#include "engine/tween/curve.h"
#include "kit/prelude.h"

// One step of a Tweener.
struct TweenData {
    float duration = 0.0f;
    // From normalised time to progress.
    Curve curve = Curve::Linear({{0.0f, 0.0f}, {1.0f, 1.0f}});
    // Raised when the step's time runs out, in either direction.
    Event<> OnTweenEndAction;
};

template <class Value>
struct ValueTweenData : TweenData {
    ValueTweenData(const Value& from = {}, const Value& to = {}) : origin(from), target(to) {}

    // From 2 to 6, progress 0.25 gives 3.
    Value At(float progress) const { return Lerp(origin, target, progress); }

    Value origin;
    Value target;
};

using TransformTweenData = ValueTweenData<Vec3>;
using ColorTweenData = ValueTweenData<Color>;
using FloatTweenData = ValueTweenData<float>;

struct LightTweenData : TweenData {
    LightTweenData(float fromIntensity = 0.0f, float toIntensity = 0.0f, Color fromColor = {}, Color toColor = {})
        : originIntensity(fromIntensity), targetIntensity(toIntensity), originColor(fromColor), targetColor(toColor) {}

    float originIntensity;
    float targetIntensity;
    Color originColor;
    Color targetColor;
};
