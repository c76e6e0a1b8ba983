/*
 * Runs the shrinking ring and grades the current moment of a flight. Init or InitSmash sets the
 * perfect moment and hands over to Start, which copies the flight's times; OnFrame then advances
 * the clock, redraws the ring and stores a grade. OnLateFrame keeps the ring by the object it
 * follows, and ValidateTime collects the stored grade and ends the ring.
 */
#include "match/timing/timing_circle.h"

#include "engine/effects/polyline.h"
#include "engine/render/debug_lines.h"
#include "match/ball/ball.h"
#include "match/timing/ring_points.h"
#include "match/timing/target_circle.h"

namespace Volley {
namespace {

// Serves as minTimeToDisplay for an unseen ring, so a shorter flight satisfies the display test
// from the start.
constexpr float kWholeFlight = 100.0f;     // seconds
constexpr float kOutsideTheWindow = 0.5f;  // on the gradient
constexpr float kDebugMarkRadius = 0.1f;

}  // namespace

void TimingCircle::Init(Object& targetTransform, LaunchData& launchData, Vec3 targetPosition) {
    launchData.CalculateClosestPointTime(targetPosition);
    _closestPosition = launchData.optimalTimingPosition;
    Start(targetTransform, launchData, targetPosition);
}

void TimingCircle::InitSmash(LaunchData& launchData) {
    // Half the flight plus half the offset: with 1.2 seconds and an offset of 0.2 the perfect
    // moment is at 0.7, a tenth after the middle.
    launchData.optimalTimingTime = 0.5f * (launchData.timeToTarget + goodTimeOffset);
    Start(Ball::Instance()->Self(), launchData, launchData.GetHighestPoint());
}

void TimingCircle::Start(Object& targetTransform, const LaunchData& launchData, Vec3 targetPosition) {
    Self().SetActive(true);
    lineRenderer->points.clear();
    _targetPosition = targetPosition;
    _targetTransform = targetTransform;
    perfectTime = launchData.optimalTimingTime;
    // The flight may already be under way, so the clock does not start from zero.
    elapsedTime = launchData.Elapsed();
    timeToTarget = launchData.timeToTarget;
    draw = timeToTarget - elapsedTime < minTimeToDisplay;
    Follow();
    _timingDifference = perfectTime - elapsedTime;
    lateTimingMargin = timeToTarget - (perfectTime + 0.5f * goodTimeOffset);
}

Timing TimingCircle::ValidateTime() {
    Stop();
    // Hands out the grade that OnFrame stored last, without computing it anew, and leaves Good in
    // its place.
    return std::exchange(_currentTiming, Timing::Good);
}

void TimingCircle::Stop() {
    Self().SetActive(false);
    lineRenderer->points.clear();
}

void TimingCircle::SetColor(Color color) {
    lineRenderer->colors.colorKeys.assign(1, {0.0f, color});
    lineRenderer->colors.alphaKeys.assign(1, {0.0f, color.a});
}

void TimingCircle::SetPosition(Vec3 position) {
    PopInAt(Self(), position);
    SetColor(timingGradient.Evaluate(0.0f));
}

// An unseen ring grades every flight from its start.
void TimingCircle::OnFirstFrame() {
    if (!lineRenderer->Enabled()) minTimeToDisplay = kWholeFlight;
}

void TimingCircle::OnFrame() {
    elapsedTime += Time::Delta();
    // Once set, draw stays on until the next Start.
    draw = draw || timeToTarget - elapsedTime < minTimeToDisplay;
    if (!draw) return;
    if (lineRenderer->Enabled()) {
        // The radius follows the whole flight, not the visible part: a flight of 1.4 seconds first
        // shown at 0.7 starts at 1.6, not 3.
        lineRenderer->points = RingPoints(numSegments, Lerp(maxRadius, minRadius, elapsedTime / timeToTarget));
    }
    _timingDifference = perfectTime - elapsedTime;
    // With the perfect moment at 0.7 and an offset of 0.2, a press at 0.55 is good, one at 0.4
    // early and one at 1.0 late.
    const bool good = std::abs(_timingDifference) < goodTimeOffset;
    const Timing miss = _timingDifference > 0.0f ? Timing::Bad_Early : Timing::Bad_Late;
    _currentTiming = good ? Timing::Good : miss;
    SetColor(timingGradient.Evaluate(good ? 1.0f : kOutsideTheWindow));
}

void TimingCircle::OnLateFrame() {
    if (!draw) return;
    Follow();
    DebugLines::Sphere(_targetPosition, kDebugMarkRadius, Color::Hex(0x00FF00));
    DebugLines::Sphere(_closestPosition, kDebugMarkRadius, Color::Hex(0xFF0000));
}

// Takes the ground position of the followed object but keeps the ring's own height, so it stays
// down while a ball flies above.
void TimingCircle::Follow() { Self().SetPosition(Flat(_targetTransform->Position()) + kUp * Self().Position().y); }

}  // namespace Volley
