/*
 * Creates value tweens and carries out the calls made on their handles. Along wraps a getter, a
 * setter and a path in a ValueTrack, gives it to the player, which owns it, and returns a handle.
 * Settings pass through With and return the handle again, so they can be chained. Kill, Complete
 * and Rewind mark the track as killed, and the player drops the tracks it holds in its next
 * Advance.
 */
#include "engine/tween/tween.h"

#include <ranges>

#include "engine/core/time.h"
#include "engine/tween/tween_player.h"

namespace engine {

Tween Tween::Along(Handle<Tracked> target, Getter get, Setter set, Path path, float seconds) {
    auto track = std::make_unique<ValueTrack>(target, seconds, std::move(get), std::move(set), std::move(path));
    return Tween(TweenPlayer::Current().Add(std::move(track)));
}

Tween::Path Tween::StraightTo(TweenValue end) {
    return [end](TweenValue start, float progress) -> TweenValue {
        // Unclamped, so that overshooting eases and incremental loops can pass the end: from 10 to
        // 20, progress 1.5 gives 25. At exactly 1 the end is returned untouched by rounding.
        return progress == 1.0f ? end.channels : LerpUnclamped(start.channels, end.channels, progress);
    };
}

Tween Tween::TimeScale(Handle<Tracked> target, float to, float seconds) {
    // On game time, a scale of 0 would stop the very tween that is changing it.
    return Property(target, Time::Scale, Time::SetScale, to, seconds).Unscaled();
}

Tween Tween::Call(Handle<Tracked> target, float seconds, std::function<void()> action) {
    // An empty sequence has no duration, so its length is the delay alone and it completes as soon
    // as that has passed.
    return TweenSequence(target).Delay(seconds).OnComplete(std::move(action));
}

template <class Change>
Tween Tween::With(Change change) const {
    // Lets a finished track through as long as it is not killed and its target exists, unlike
    // IsAlive.
    if (track_ && !track_->IsOver()) change(*track_);
    return *this;
}

Tween Tween::From(TweenValue start) const {
    // Needs a tween with a value of its own: on a sequence, which includes the result of Call, the
    // cast throws std::bad_cast.
    return With([&](TweenTrack& track) { dynamic_cast<ValueTrack&>(track).StartFrom(start); });
}

Tween Tween::Ease(engine::Ease ease, float overshoot) const {
    return With([&](TweenTrack& track) { std::tie(track.ease, track.overshoot) = std::pair(ease, overshoot); });
}

Tween Tween::Delay(float seconds) const {
    return With([&](TweenTrack& track) { track.delay = std::max(seconds, 0.0f); });
}

Tween Tween::Loops(int count, LoopType type) const {
    // A count of 0 still plays once, since the track counts at least one run.
    return With([&](TweenTrack& track) { std::tie(track.loops, track.loopType) = std::pair(count, type); });
}

Tween Tween::Unscaled(bool unscaled) const {
    return With([&](TweenTrack& track) { track.unscaled = unscaled; });
}

Tween Tween::OnStart(std::function<void()> action) const {
    // Holds one action, as do OnUpdate and OnComplete: a second call replaces the first.
    return With([&](TweenTrack& track) { track.onStart = std::move(action); });
}

Tween Tween::OnUpdate(std::function<void()> action) const {
    return With([&](TweenTrack& track) { track.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(std::function<void()> action) const {
    return With([&](TweenTrack& track) { track.onComplete = std::move(action); });
}

bool Tween::IsAlive() const { return track_ && !track_->IsOver() && !track_->IsFinished(); }

bool Tween::IsPlaying() const { return IsAlive() && !track_->paused; }

void Tween::Pause() const {
    With([](TweenTrack& track) { track.paused = true; });
}

void Tween::Play() const {
    With([](TweenTrack& track) { track.paused = false; });
}

void Tween::Kill() const {
    if (IsAlive()) track_->killed = true;
}

void Tween::Complete() const {
    if (!IsAlive()) return;
    TweenTrack& track = *track_;
    const bool endless = std::isinf(track.Length());
    if (!endless) track.Seek(track.Length(), TweenTrack::Callbacks::Skip);
    // Killed before the action runs, so the action finds this tween already ended. It is called
    // directly because Notify refuses a killed track.
    track.killed = true;
    if (!endless && track.onComplete) track.onComplete();
}

void Tween::Rewind() const {
    if (!IsAlive()) return;
    // Delays are never negative, so -1 lies before the first loop and shows the start value. A
    // track that has not started yet ignores the seek and leaves the value alone.
    track_->Seek(-1.0, TweenTrack::Callbacks::Skip);
    track_->killed = true;
}

void Tween::KillAll(Handle<Tracked> target) {
    for (const auto& track : TweenPlayer::Current().TracksOf(target)) Tween(track).Kill();
}

void Tween::CompleteAll(Handle<Tracked> target) {
    // Walks a separate list, so tweens that an action adds meanwhile are not completed. Tweens
    // inside a sequence are not found here, only the sequence itself.
    for (const auto& track : TweenPlayer::Current().TracksOf(target)) Tween(track).Complete();
}

// The latest first, so that the value from before them all is the one left.
void Tween::RewindAll(Handle<Tracked> target) {
    const auto tracks = TweenPlayer::Current().TracksOf(target);
    for (const auto& track : tracks | std::views::reverse) Tween(track).Rewind();
}

}  // namespace engine
