#pragma once

#include "engine/tween/gradient.h"
#include "match/flight/launch_data.h"

namespace engine {
class Polyline;
}

namespace Volley {

// The ring that shrinks around whoever plays the ball next, and knows how good a press would be right now.
class TimingCircle : public Component {
public:
    // Before the inputs, so that a press is graded by what this frame shows.
    static constexpr int kCallOrder = -5;

    int numSegments = 12;
    float minRadius = 0.2f;         // as the ball lands
    float maxRadius = 3.0f;         // as it leaves
    float minTimeToDisplay = 0.7f;  // it is drawn, and grades, for so long before the landing
    float goodTimeOffset = 0.2f;    // to either side of the perfect moment
    Handle<Polyline> lineRenderer;
    Gradient timingGradient;  // at 1 inside the good window, at 0.5 outside it

    float TimingDifference() const { return _timingDifference; }  // to the perfect moment; positive before it
    float GoodTimingWindow() const { return goodTimeOffset; }
    float LateTimingWindowDuration() const { return lateTimingMargin; }
    bool IsDrawing() const { return draw && IsLive(); }
    Handle<Object> Followed() const { return _targetTransform; }

    // The perfect moment is when the ball is nearest `targetPosition`.
    void Init(Object& targetTransform, LaunchData& launchData, Vec3 targetPosition);
    // It is just after the top of the set.
    void InitSmash(LaunchData& launchData);

    // Stops the ring, and returns the grade of this moment.
    Timing ValidateTime();
    void Stop();
    void SetColor(Color color);
    void SetPosition(Vec3 position);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void Start(Object& targetTransform, const LaunchData& launchData, Vec3 targetPosition);
    void Follow();

    float elapsedTime = 0.0f;
    float timeToTarget = 0.7f;
    float perfectTime = 1.0f;
    float lateTimingMargin = 0.0f;
    bool draw = false;
    Vec3 _targetPosition;
    Vec3 _closestPosition;
    Handle<Object> _targetTransform;
    Timing _currentTiming = Timing::Good;
    float _timingDifference = 0.0f;
};

}  // namespace Volley
