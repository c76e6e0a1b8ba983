#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/tweeners/tween_data.h"

enum class TweenPlayTypes { None, PlayOnEnable, PlayOnStart };
enum class TweenLoopTypes { None, Looping, PingPong };

// Plays a list of authored steps forwards or backwards. Without steps it does nothing.
class TweenerBase : public Component {
public:
    static constexpr float kKeepDurations = -1.0f;

    std::string description;
    TweenPlayTypes playType = TweenPlayTypes::None;
    bool unscaled = false;
    TweenLoopTypes loopType = TweenLoopTypes::None;
    bool reversed = false;

    bool IsPlaying() const { return isPlaying; }

    // `onEnd` runs once when a play that does not loop runs out. `duration` is shared evenly among the steps.
    virtual void Play(std::function<void()> onEnd, bool backwards, TweenLoopTypes loop, float duration);
    virtual void Play() { Play({}, false, loopType, kKeepDurations); }
    virtual void PlayReversed() { Play({}, true, loopType, kKeepDurations); }
    void Pause() { isPlaying = false; }
    void Stop();
    void ResetTween(bool resetInterpolation);
    void InterpolateToTarget();
    // Of the first step.
    void SetDuration(float duration) { Step(0).duration = duration; }

protected:
    virtual int StepCount() const = 0;
    virtual TweenData& Step(int index) = 0;
    virtual void ShowStep(int index, float progress) = 0;

    void OnEnable() override { PlayIf(TweenPlayTypes::PlayOnEnable); }
    void OnFirstFrame() override { PlayIf(TweenPlayTypes::PlayOnStart); }
    void OnDisable() override { Stop(); }
    void OnLateFrame() override;

    int tweenDataIndex = 0;

private:
    void PlayIf(TweenPlayTypes moment);
    void EndStep();
    void RunOut();

    float tweenTime = 0.0f;
    bool isPlaying = false;
    std::function<void()> onTweenEndAction;
};

template <std::derived_from<TweenData> T>
class Tweener : public TweenerBase {
public:
    std::vector<T> tweenDatas;

    T& CurrentTween() { return tweenDatas.at(tweenDataIndex); }

protected:
    virtual void InterpolateTween(const T& /*tween*/, float /*progress*/) {}

    // The first component of a kind on this object or beneath it, which is then held on to.
    template <class Target>
    Target& Find(Handle<Target>& held) const {
        if (!held) held = Self().template GetInChildren<Target>();
        return *held;
    }

private:
    int StepCount() const final { return static_cast<int>(tweenDatas.size()); }
    TweenData& Step(int index) final { return tweenDatas.at(index); }
    void ShowStep(int index, float progress) final { InterpolateTween(tweenDatas.at(index), progress); }
};
