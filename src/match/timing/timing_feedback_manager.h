#pragma once

#include "kit/singleton.h"
#include "match/flight/launch_data.h"

namespace engine {
class FloatingWords;
}

namespace Volley {

class TimingCircle;

// Places the one timing ring for both sides, keeps the grade of the latest press, and pops the grades up.
class TimingFeedbackManager : public VARNOKGameKit::Singleton<TimingFeedbackManager> {
public:
    Handle<TimingCircle> timingCircle;
    Handle<FloatingWords> miss;
    Handle<FloatingWords> good;
    Handle<FloatingWords> perfect;
    Handle<FloatingWords> early;
    Handle<FloatingWords> late;
    Handle<FloatingWords> block;

    static Volley::Timing Timing() { return state_->timing; }
    static bool TimingEnabled() { return state_->timingEnabled; }
    static bool IsGoodTiming() { return IsGood(Timing()); }

    // Grades a press made now. With timing off the grade stays as it is.
    static Volley::Timing RegisterTiming();

    static float GetRemainingTimeToGoodTiming();
    static float TimingWindow();
    static float LateTimingWindowDuration();

    // A landing point moved by the player's reach towards the incoming ball, at the height of `offset`.
    static Vec3 GetTimingReferencePosition(Vec3 targetPosition, Vec3 offset, Vec3 direction);

    static void Feedback(Vec3 position);  // the latest grade, unless timing is off
    void Feedback(Volley::Timing timing, Vec3 position);
    void BlockFeedback(Vec3 position);

    void Init(Object& targetTransform, LaunchData& launchData, Vec3 targetPosition);
    void InitSmash(LaunchData& launchData);

private:
    struct State {
        State() : timing(Volley::Timing::Good), timingEnabled(false) {}

        Volley::Timing timing;
        bool timingEnabled;
    };

    void OnFirstFrame() override;

    void Side_OnPreparingToReceive(VolleyCharacter& character, LaunchPtr launchData, Vec3 offset);
    void Side_OnPreparingToSmash(VolleyCharacter& character, LaunchPtr launchData);
    void OnLevelEnded();

    static inline RunStatic<State> state_;
};

}  // namespace Volley
