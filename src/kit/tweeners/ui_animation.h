#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "kit/prelude.h"

enum class AnimationType { Scale, Position, Fade, Rotate, PunchScale, PunchRotation, PunchPosition };

// One entry of a UIAnimation; only the fields of its type count. Rotations are Euler angles in degrees.
struct AnimatedProperties {
    ::AnimationType AnimationType = ::AnimationType::Scale;
    Ease EaseType = Ease::OutQuad;
    // The last entry's count and type apply to the whole list.
    int LoopCount = 0;
    float LoopDelay = 0.0f;
    engine::LoopType LoopType = engine::LoopType::Restart;

    Vec3 positionStart;
    Vec3 scaleStart;
    Vec3 startRotation;
    float fadeStart = 0.0f;
    Vec3 punchScaleStart;
    Vec3 punchPositionStart;
    Vec3 punchRotationStart;

    Vec3 scaleEnd;
    Vec3 positionEnd;
    float fadeEnd = 0.0f;
    Vec3 endRotation;
    Vec3 punchScaleEnd;
    Vec3 punchPositionEnd;
    Vec3 punchRotationEnd;
    bool useShortestRotation = false;

    float punchScaleElasticity = 1.0f;
    int punchScaleVibration = 10;
    float punchRotationElasticity = 1.0f;
    int punchRotationVibration = 10;
    float punchPositionElasticity = 1.0f;
    int punchPositionVibration = 10;
};

struct PunchSettings {};

// Plays its entries one after another on its object, each time it is enabled.
class UIAnimation : public Component {
public:
    // Real seconds, waited after each entry is added.
    float Delay = 0.0f;
    // Of each entry.
    float Duration = 1.0f;
    std::vector<AnimatedProperties> Animations;
    Event<> OnStart;
    // After Delay + Duration of game time, however many entries there are.
    Event<> OnComplete;

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine BuildSequence();
    // Sets the entry's start state, and returns the tween from it.
    Tween Begin(const AnimatedProperties& entry);
    Tween BeginMove(const AnimatedProperties& entry);
    Tween BeginFade(const AnimatedProperties& entry);
    Tween BeginTurn(const AnimatedProperties& entry);

    TweenSequence sequence;
};
