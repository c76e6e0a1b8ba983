#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace engine {

// How an element differs from the way it rests. The default is the resting pose itself.
struct UiPose {
    Vec2 shift{0.0f};
    float scale = 1.0f;
    // Counter-clockwise.
    float degrees = 0.0f;
    float alpha = 1.0f;
    // Where set, the shift counts from the place that puts the element's centre on this element's, wherever the
    // layout has put the two.
    Handle<Object> over;
};

// One element's way from one pose to another. Several for the same element take over from each other as they begin.
// It leaves alone whatever both poses have at rest, so other animations may drive that.
struct UiMotion {
    Handle<Object> target;
    UiPose from = {};
    UiPose to = {};
    float seconds = 0.25f;
    Ease ease = Ease::OutQuad;
    float delay = 0.0f;
};

// Plays how a screen, popup or widget comes in, idles and goes out. An outro's last pose stays until the next play;
// deactivation puts everything back at rest: the scale, rotation and alpha that each element had before it moved. The
// pointer passes through while it is leaving.
class TransitionPlayer final : public Component {
public:
    enum class Phase { Idle, Intro, Loop, Outro };

    std::vector<UiMotion> intro;
    // Starts when the intro ends, and repeats.
    std::vector<UiMotion> loop;
    std::vector<UiMotion> outro;
    // Every other round of the loop runs backward.
    bool loopBackAndForth = true;
    bool playOnEnable = false;
    bool realTime = true;
    // The outro is the intro played backwards, so that either one, cutting the other short, turns back from where
    // the other had got to.
    bool reverses = false;
    Event<> OnIntroFinished;

    // A play replaces the one before it, whose action is then never run. On an inactive object it ends at once.
    void PlayIntro(std::function<void()> onComplete = {}) { Play(Phase::Intro, std::move(onComplete)); }
    void PlayOutro(std::function<void()> onComplete = {}) { Play(Phase::Outro, std::move(onComplete)); }
    void PlayLoop() { Play(Phase::Loop, {}); }
    // Jumps to the end of a running intro or outro, and runs its action.
    void Complete();

    Phase Playing() const { return phase_; }

private:
    // An element that is away from its resting pose.
    struct Posed {
        Handle<Object> object;
        Vec3 restScale;
        Quat restRotation;
        float restAlpha;
        bool shifted = false;
        bool scaled = false;
        bool turned = false;
        bool faded = false;
    };

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void Play(Phase phase, std::function<void()> onComplete);
    const std::vector<UiMotion>& Motions() const;
    float Length() const;
    void ShowAt(float seconds);
    void Show(const UiMotion& motion, float seconds);
    Posed& Enlist(Object& object);
    // The pose's alpha is what the element shows, not a share of its resting alpha.
    static void Apply(const Posed& posed, const UiPose& pose);
    void Rest();
    void SetLeaving(bool leaving);

    Phase phase_ = Phase::Idle;
    float elapsed_ = 0.0f;
    bool leaving_ = false;
    std::function<void()> onComplete_;
    std::vector<Posed> posed_;
};

}  // namespace engine
