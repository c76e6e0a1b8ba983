#pragma once

#include "engine/tween/tween.h"
#include "kit/singleton.h"

namespace Volley {

class VolleyCharacter;

// Freezes a hitter for a few hundredths of a second, so that a hard hit reads on screen.
class TimeManager : public VARNOKGameKit::Singleton<TimeManager> {
public:
    bool hitStopEnabled = false;

    // The slow-down of the whole game, in real seconds.
    float _hitStopDuration = 0.1f;
    float _timeScaleTransitionTime = 0.075f;
    float _hitStopStartDelay = 0.025f;
    float _slowedTimeScale = 0.2f;

    Event<> OnHitStopEnd;
    Event<> OnHitStopStart;

    // Stops one character's animation and body, in game time; the rest of the game runs on.
    void DoHitStop(VolleyCharacter& character, float startDelay, float duration);

    // Slows the whole game down and back. Raises only OnHitStopEnd.
    void DoHitstop();

private:
    Routine Freeze(Handle<VolleyCharacter> character, float startDelay, float duration);
    void EaseTimeScale(float scale, float delay, std::function<void()> then);

    Tween timeTween;
};

}  // namespace Volley
