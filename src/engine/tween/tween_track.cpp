#include "engine/tween/tween_track.h"

#include <limits>

namespace engine {
namespace {

// Frame times are floats: without this slack a tween could end one frame late.
constexpr double kClockSlack = 1e-6;

}  // namespace

double TweenTrack::Length() const {
    if (loops == Tween::kForever && duration_ > 0.0f) return std::numeric_limits<double>::infinity();
    return double{delay} + double{duration_} * std::max(loops, 1);
}

void TweenTrack::Seek(double time, Callbacks callbacks, int loopsBehind) {
    if (IsOver()) return;
    const bool begun = time + kClockSlack >= delay;
    const bool finished = time + kClockSlack >= Length();
    if (!(begun || started_) || (finished && finished_)) return;
    if (!std::exchange(started_, begun)) Notify(onStart, callbacks);

    const double played = std::max(time - delay, 0.0);
    const int loop = finished ? std::max(loops, 1) - 1 : begun ? static_cast<int>(played / duration_) : 0;
    // Every loop is seen to its end and the next from its start, so that a long frame skips no callback.
    while (loop_ < loop) {
        ShowInLoop(duration_, loopsBehind, callbacks);
        ++loop_;
        ShowInLoop(-1.0f, loopsBehind, Callbacks::Skip);
    }
    loop_ = loop;
    const float inLoop = finished ? duration_ : static_cast<float>(played - double{duration_} * loop);
    ShowInLoop(begun ? inLoop : -1.0f, loopsBehind, callbacks);

    finished_ = finished;
    Notify(onUpdate, callbacks);
    if (finished) Notify(onComplete, callbacks);
}

// A negative time is the moment just before the loop.
void TweenTrack::ShowInLoop(float time, int loopsBehind, Callbacks callbacks) {
    if (IsOver()) return;
    const bool backwards = loopType == LoopType::Yoyo && loop_ % 2 == 1;
    const int increments = loopType == LoopType::Incremental ? loop_ + loopsBehind * loops : loopsBehind;
    Show(backwards ? duration_ - time : time, increments, callbacks);
}

void TweenTrack::Notify(const std::function<void()>& action, Callbacks callbacks) const {
    // A copy, since the action may replace itself.
    if (action && callbacks == Callbacks::Call && !IsOver()) std::function<void()>{action}();
}

void ValueTrack::StartFrom(TweenValue start) {
    start_ = start;
    set_(start);
}

void ValueTrack::Show(float time, int increments, Callbacks) {
    if (!start_) start_ = get_();
    const float t = time >= duration_ ? 1.0f : InverseLerp(0.0f, duration_, time);
    set_(path_(*start_, Eased(ease, t, overshoot) + static_cast<float>(increments)));
}

void SequenceTrack::Insert(float at, std::unique_ptr<TweenTrack> track) {
    ENSURE(std::isfinite(track->Length()), "an endless tween cannot go into a sequence");
    duration_ = std::max(duration_, at + static_cast<float>(track->Length()));
    entries_.insert(std::ranges::upper_bound(entries_, at, {}, &Entry::at), {at, std::move(track)});
}

void SequenceTrack::Show(float time, int increments, Callbacks callbacks) {
    // Going back, later entries are undone first, and nothing is called.
    const bool backwards = time < std::exchange(shownTime_, time);
    for (size_t i = 0; i < entries_.size() && !IsOver(); ++i) {
        const Entry& entry = entries_[backwards ? entries_.size() - 1 - i : i];
        const double entryTime = time >= duration_ ? entry.track->Length() : double{time} - entry.at;
        entry.track->Seek(entryTime, backwards ? Callbacks::Skip : callbacks, increments);
    }
}

}  // namespace engine
