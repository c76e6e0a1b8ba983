#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

// The time line behind a Tween handle: delay, loops and callbacks. Subclasses say what a moment looks like.
class TweenTrack : public Tracked {
public:
    enum class Callbacks { Call, Skip };

    TweenTrack(Handle<Tracked> target, float seconds) : target(target), duration_(std::max(seconds, 0.0f)) {}

    // From the start of the delay to the end of the last loop; infinite for an endless tween.
    double Length() const;
    float Duration() const { return duration_; }
    bool IsOver() const { return killed || !target; }
    bool IsFinished() const { return finished_; }

    // Shows the moment `time` seconds after the start of the delay, going either way. An enclosing incremental
    // sequence passes how many of its own loops are behind.
    void Seek(double time, Callbacks callbacks, int loopsBehind = 0);

    Handle<Tracked> target;
    double elapsed = 0.0;
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    bool unscaled = false;
    bool paused = false;
    bool killed = false;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

protected:
    // `time` lies within one loop; `increments` is how many whole runs are to be added to the value.
    virtual void Show(float time, int increments, Callbacks callbacks) = 0;

    float duration_;

private:
    void ShowInLoop(float time, int loopsBehind, Callbacks callbacks);
    void Notify(const std::function<void()>& action, Callbacks callbacks) const;

    int loop_ = 0;
    bool started_ = false;
    bool finished_ = false;
};

// Moves one value.
class ValueTrack : public TweenTrack {
public:
    ValueTrack(Handle<Tracked> target, float seconds, Tween::Getter get, Tween::Setter set, Tween::Path path)
        : TweenTrack(target, seconds), get_(std::move(get)), set_(std::move(set)), path_(std::move(path)) {}

    void StartFrom(TweenValue start);

private:
    void Show(float time, int increments, Callbacks callbacks) override;

    Tween::Getter get_;
    Tween::Setter set_;
    Tween::Path path_;
    std::optional<TweenValue> start_;
};

// Plays other tracks, each from its own moment.
class SequenceTrack : public TweenTrack {
public:
    explicit SequenceTrack(Handle<Tracked> target) : TweenTrack(target, 0.0f) {}

    void Insert(float at, std::unique_ptr<TweenTrack> track);
    void Extend(float seconds) { duration_ += std::max(seconds, 0.0f); }

    float lastAppendedAt = 0.0f;

private:
    struct Entry {
        float at;
        std::unique_ptr<TweenTrack> track;
    };

    void Show(float time, int increments, Callbacks callbacks) override;

    // In order of their moments.
    std::vector<Entry> entries_;
    float shownTime_ = 0.0f;
};

}  // namespace engine
