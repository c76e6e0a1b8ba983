#include "match/trails/trajectory_display.h"

#include "engine/effects/polyline.h"

namespace Volley {

void TrajectoryDisplay::OnCreate() {
    for (const Gradient::AlphaKey& key : lineRenderer->colors.alphaKeys) _alphas.push_back(key.alpha);
}

void TrajectoryDisplay::Show(const LaunchData& launchData) {
    const FlightPath path = launchData.GetPath();
    ShowPoints({path.begin(), path.end()});
}

void TrajectoryDisplay::Show(Vec3 start, Vec3 end) { ShowPoints({start, 0.5f * (start + end), end}); }

// A fade that is under way just goes on: a second one would bring the line back, and outlive the next Show.
void TrajectoryDisplay::Hide() {
    if (!_fade.IsRunning()) _fade = StartRoutine(Fade());
}

void TrajectoryDisplay::ShowPoints(std::vector<Vec3> points) {
    _fade.Stop();
    SetOpacity(1.0f);
    lineRenderer->SetEnabled(true);
    lineRenderer->points = std::move(points);
}

Routine TrajectoryDisplay::Fade() {
    for (float elapsed = 0.0f; elapsed < fadeTime; elapsed += Time::Delta()) {
        SetOpacity(1.0f - elapsed / fadeTime);
        co_await NextFrame();
    }
    lineRenderer->SetEnabled(false);
    lineRenderer->points.clear();
}

void TrajectoryDisplay::SetOpacity(float opacity) {
    for (size_t i = 0; i < _alphas.size(); ++i) lineRenderer->colors.alphaKeys[i].alpha = _alphas[i] * opacity;
}

}  // namespace Volley
