/*
 * Places tweens on a sequence's time line. Appending, joining and adding callbacks all end in
 * Insert, which takes the track from the player and gives it to the SequenceTrack.
 */
#include "engine/tween/tween.h"
#include "engine/tween/tween_player.h"

namespace engine {

TweenSequence::TweenSequence(Handle<Tracked> target)
    : Tween(TweenPlayer::Current().Add(std::make_unique<SequenceTrack>(target))) {}

TweenSequence TweenSequence::Append(Tween tween) const {
    // Recorded before the insertion lengthens the sequence. After a 2 second tween, the next one
    // appended starts at 2, and so does one joined to it.
    if (const auto sequence = track_.As<SequenceTrack>()) sequence->lastAppendedAt = Duration();
    return Join(tween);
}

TweenSequence TweenSequence::Join(Tween tween) const {
    const auto sequence = track_.As<SequenceTrack>();
    return Insert(sequence ? sequence->lastAppendedAt : 0.0f, tween);
}

TweenSequence TweenSequence::Insert(float atSeconds, Tween tween) const {
    if (!IsAlive() || !tween.IsAlive()) return *this;
    auto track = TweenPlayer::Current().Release(*tween.track_);
    ENSURE(track, "the tween is in a sequence already");
    track_.As<SequenceTrack>()->Insert(atSeconds, std::move(track));
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    if (const auto sequence = track_.As<SequenceTrack>()) sequence->Extend(seconds);
    return *this;
}

TweenSequence TweenSequence::AppendCallback(std::function<void()> action) const {
    // Leaves lastAppendedAt alone, so a later Join still starts with the last appended tween.
    return InsertCallback(Duration(), std::move(action));
}

TweenSequence TweenSequence::InsertCallback(float atSeconds, std::function<void()> action) const {
    // A callback is a zero-length Call that shares the sequence's target.
    return IsAlive() ? Insert(atSeconds, Call(track_->target, 0.0f, std::move(action))) : *this;
}

float TweenSequence::Duration() const { return track_ ? track_->Duration() : 0.0f; }

}  // namespace engine
