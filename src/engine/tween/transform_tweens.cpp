/*
 * Makes the tweens that move, scale and turn an object. A factory picks a path, which maps a start
 * value and an eased progress to the value to show, and OfTransform joins it to a Transform getter
 * and setter before Along hands the track to the player. Moves along a single axis go through
 * Property instead. Punches and shakes take their path from a Wobble, whose offset is zero again
 * at progress 1.
 */
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/tween/wobble.h"

namespace engine {
namespace {

auto TurnTo(const Quat& end) {
    return [end](TweenValue start, float progress) -> TweenValue {
        // Slerp takes the shorter arc, and normalizing keeps the result a unit quaternion despite
        // rounding. At exactly 1 the end is returned as given, so the tween lands on it without
        // error.
        return progress == 1.0f ? end : glm::normalize(glm::slerp(start.As<Quat>(), end, progress));
    };
}

auto AroundStart(Wobble wobble) {
    return [wobble = std::move(wobble)](TweenValue start, float progress) -> TweenValue {
        return start.As<Vec3>() + wobble.OffsetAt(progress);
    };
}

Tween LocalMoveAlong(int axis, Handle<Object> object, float to, float seconds) {
    // Reads the whole position afresh on each write and replaces one axis, so a LocalMoveX and a
    // LocalMoveY can run on the same object without undoing each other.
    const auto set = [object, axis](float value) {
        Vec3 position = object->LocalPosition();
        position[axis] = value;
        object->SetLocalPosition(position);
    };
    return Tween::Property(
        object, [object, axis] { return object->LocalPosition()[axis]; }, set, to, seconds);
}

}  // namespace

template <class T>
Tween Tween::OfTransform(Handle<Object> object, Path path, float seconds, auto get, void (Transform::*set)(const T&)) {
    const auto read = [object, get] { return std::invoke(get, *object); };
    const auto write = [object, set](TweenValue value) { std::invoke(set, *object, value.As<T>()); };
    return Along(object, read, write, std::move(path), seconds);
}

Tween Tween::Move(Handle<Object> object, const Vec3& to, float seconds) {
    return OfTransform(object, StraightTo(to), seconds, &Transform::Position, &Transform::SetPosition);
}

Tween Tween::LocalMove(Handle<Object> object, const Vec3& to, float seconds) {
    return OfTransform(object, StraightTo(to), seconds, &Transform::LocalPosition, &Transform::SetLocalPosition);
}

Tween Tween::LocalMoveX(Handle<Object> object, float to, float seconds) {
    return LocalMoveAlong(0, object, to, seconds);
}

Tween Tween::LocalMoveY(Handle<Object> object, float to, float seconds) {
    return LocalMoveAlong(1, object, to, seconds);
}

Tween Tween::Scale(Handle<Object> object, const Vec3& to, float seconds) {
    // Naming T picks the setter that takes a const Vec3&; SetLocalScale can be called with a
    // single number too, as Canvas does.
    return OfTransform<Vec3>(object, StraightTo(to), seconds, &Transform::LocalScale, &Transform::SetLocalScale);
}

Tween Tween::Rotate(Handle<Object> object, const Quat& to, float seconds) {
    return OfTransform(object, TurnTo(to), seconds, &Transform::Rotation, &Transform::SetRotation);
}

Tween Tween::LocalRotate(Handle<Object> object, const Quat& to, float seconds) {
    return OfTransform(object, TurnTo(to), seconds, &Transform::LocalRotation, &Transform::SetLocalRotation);
}

Tween Tween::Spin(Handle<Object> object, const Vec3& byDegrees, float seconds) {
    // Scales the angles rather than blending towards an end rotation, which would lose whole
    // turns: 720 degrees at t = 0.25 is a half turn. Multiplying on the right turns about the
    // object's own axes.
    const auto path = [byDegrees](TweenValue start, float t) { return start.As<Quat>() * Euler(byDegrees * t); };
    return OfTransform(object, path, seconds, &Transform::LocalRotation, &Transform::SetLocalRotation);
}

Tween Tween::PunchScale(Handle<Object> object, const Vec3& punch, float seconds, PunchStyle style) {
    const auto path = AroundStart(Wobble::Punch(punch, seconds, style));
    // Linear, because OffsetAt already eases each swing; the default OutQuad on top would bunch
    // the swings towards the start.
    return OfTransform<Vec3>(object, path, seconds, &Transform::LocalScale, &Transform::SetLocalScale)
        .Ease(Ease::Linear);
}

Tween Tween::PunchPosition(Handle<Object> object, const Vec3& punch, float seconds, PunchStyle style) {
    const auto path = AroundStart(Wobble::Punch(punch, seconds, style));
    return OfTransform(object, path, seconds, &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Ease(Ease::Linear);
}

Tween Tween::PunchRotation(Handle<Object> object, const Vec3& degrees, float seconds, PunchStyle style) {
    // Offsets are Euler degrees here, so they are composed with the start rotation instead of
    // added as in AroundStart.
    const auto path = [wobble = Wobble::Punch(degrees, seconds, style)](TweenValue start, float t) {
        return start.As<Quat>() * Euler(wobble.OffsetAt(t));
    };
    return OfTransform(object, path, seconds, &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Ease(Ease::Linear);
}

Tween Tween::ShakePosition(Handle<Object> object, const Vec3& strength, float seconds, ShakeStyle style) {
    // The jolts are drawn once, here, so every loop of this tween repeats the same shake.
    const auto path = AroundStart(Wobble::Shake(strength, seconds, style));
    return OfTransform(object, path, seconds, &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Ease(Ease::Linear);
}

}  // namespace engine
