#pragma once

#include <concepts>
#include <functional>

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace engine {

class Object;
class Transform;
class TweenTrack;

enum class LoopType { Restart, Yoyo, Incremental };

// Anything a tween can animate, as four channels. A single number fills them all.
struct TweenValue {
    TweenValue(float value) : channels(value) {}
    TweenValue(const Vec2& value) : channels(value, 0.0f, 0.0f) {}
    TweenValue(const Vec3& value) : channels(value, 0.0f) {}
    TweenValue(const Vec4& value) : channels(value) {}
    TweenValue(const Color& value) : channels(value.r, value.g, value.b, value.a) {}
    TweenValue(const Quat& value) : channels(value.x, value.y, value.z, value.w) {}

    template <class T>
    T As() const {
        if constexpr (std::same_as<T, float>) {
            return channels.x;
        } else if constexpr (std::same_as<T, Color>) {
            return {channels.x, channels.y, channels.z, channels.w};
        } else if constexpr (std::same_as<T, Quat>) {
            return Quat(channels.w, channels.x, channels.y, channels.z);
        } else {
            return T(channels);
        }
    }

    Vec4 channels;
};

struct PunchStyle {
    // Swings a second; there are always at least two, out and back.
    int vibrato = 10;
    // 0..1: how far it swings back past the start.
    float elasticity = 1.0f;
};

struct ShakeStyle {
    // Jolts a second.
    int vibrato = 10;
    // How far, in degrees, each jolt may stray from the opposite of the last.
    float randomness = 90.0f;
    bool fadeOut = true;
};

// A handle to an animation of a value. It starts in the frame it is made, reads its start value when its
// delay is over, runs on game time with the OutQuad ease, lands exactly on its end value, and dies with its
// target. It goes on while its target is inactive. Once it has ended, every call on the handle does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Move(Handle<Object> object, const Vec3& to, float seconds);
    static Tween LocalMove(Handle<Object> object, const Vec3& to, float seconds);
    static Tween LocalMoveX(Handle<Object> object, float to, float seconds);
    static Tween LocalMoveY(Handle<Object> object, float to, float seconds);
    static Tween Scale(Handle<Object> object, const Vec3& to, float seconds);
    static Tween Scale(Handle<Object> object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }
    // These two turn the short way round.
    static Tween Rotate(Handle<Object> object, const Quat& to, float seconds);
    static Tween LocalRotate(Handle<Object> object, const Quat& to, float seconds);
    // Turns through these local Euler angles, however large.
    static Tween Spin(Handle<Object> object, const Vec3& byDegrees, float seconds);

    // These swing around the local value and come back to it.
    static Tween PunchScale(Handle<Object> object, const Vec3& punch, float seconds, PunchStyle style = {});
    static Tween PunchPosition(Handle<Object> object, const Vec3& punch, float seconds, PunchStyle style = {});
    static Tween PunchRotation(Handle<Object> object, const Vec3& degrees, float seconds, PunchStyle style = {});
    static Tween ShakePosition(Handle<Object> object, const Vec3& strength, float seconds, ShakeStyle style = {});

    // Any float, vector or colour. The getter and setter are called only while the target exists.
    template <class T, std::invocable Get, std::invocable<T> Set>
    static Tween Property(Handle<Tracked> target, Get get, Set set, const T& to, float seconds) {
        return Along(
            target, get, [set](TweenValue value) mutable { set(value.As<T>()); }, StraightTo(to), seconds);
    }
    template <class T, std::invocable<T> Set>
    static Tween Value(Handle<Tracked> target, const T& from, const T& to, float seconds, Set set) {
        return Property(
            target, [from] { return from; }, set, to, seconds);
    }
    // `field` must be a part of the target.
    template <class T>
    static Tween Field(Handle<Tracked> target, T& field, const std::type_identity_t<T>& to, float seconds) {
        return Property(
            target, [&field] { return field; }, [&field](const T& value) { field = value; }, to, seconds);
    }
    // The engine's time scale, on real time.
    static Tween TimeScale(Handle<Tracked> target, float to, float seconds);
    // Calls the action after a time, even while the target is inactive.
    static Tween Call(Handle<Tracked> target, float seconds, std::function<void()> action);

    // Starts from this value, which is applied at once.
    Tween From(TweenValue start) const;
    Tween Ease(engine::Ease ease, float overshoot = kDefaultOvershoot) const;
    Tween Delay(float seconds) const;
    // Plays `count` times in all, or kForever.
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    // Runs on real time.
    Tween Unscaled(bool unscaled = true) const;
    // When the delay is over.
    Tween OnStart(std::function<void()> action) const;
    Tween OnUpdate(std::function<void()> action) const;
    Tween OnComplete(std::function<void()> action) const;

    // Not yet completed or killed.
    bool IsAlive() const;
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    // Ends it where it stands, with no callback.
    void Kill() const;
    // Jumps to the end and calls OnComplete, but no callback placed inside a sequence. An endless one is killed.
    void Complete() const;
    // Puts the start value back and ends it, with no callback.
    void Rewind() const;

    static void KillAll(Handle<Tracked> target);
    static void CompleteAll(Handle<Tracked> target);
    static void RewindAll(Handle<Tracked> target);

protected:
    explicit Tween(Handle<TweenTrack> track) : track_(track) {}

    Handle<TweenTrack> track_;

private:
    friend class TweenSequence;
    friend class ValueTrack;

    using Getter = std::function<TweenValue()>;
    using Setter = std::function<void(TweenValue)>;
    // The value at an eased progress, given the start value. Progress may lie outside 0..1.
    using Path = std::function<TweenValue(TweenValue start, float progress)>;

    static Tween Along(Handle<Tracked> target, Getter get, Setter set, Path path, float seconds);
    template <class T>
    static Tween OfTransform(Handle<Object> object, Path path, float seconds, auto get,
                             void (Transform::*set)(const T&));
    static Path StraightTo(TweenValue end);
    template <class Change>
    Tween With(Change change) const;
};

// Tweens and callbacks on one time line, itself a tween. A tween placed in it gives up its own clock,
// and keeps its delay and loops.
class TweenSequence : public Tween {
public:
    TweenSequence() = default;
    explicit TweenSequence(Handle<Tracked> target);

    // After all that is there.
    TweenSequence Append(Tween tween) const;
    // Together with what was appended last.
    TweenSequence Join(Tween tween) const;
    TweenSequence Insert(float atSeconds, Tween tween) const;
    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(std::function<void()> action) const;
    TweenSequence InsertCallback(float atSeconds, std::function<void()> action) const;

    // Of one loop.
    float Duration() const;
};

}  // namespace engine
