/*
 * Punches an object's scale after rewinding its tweens, so repeated bumps don't start from a
 * half-played one.
 */
#pragma once

#include "engine/tween/tween.h"
#include "kit/prelude.h"

namespace VARNOKGameKit {

struct TransformUtils {
    static void BumpTransform(Object& object, float amplitude, float duration) {
        Tween::RewindAll(object);
        Tween::PunchScale(object, Vec3(amplitude), duration);
    }
};

}  // namespace VARNOKGameKit
