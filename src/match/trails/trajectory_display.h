#pragma once

#include <vector>

#include "match/flight/launch_data.h"

namespace engine {
class Polyline;
}

namespace Volley {

// The line along a flight.
class TrajectoryDisplay : public Component {
public:
    Handle<Polyline> lineRenderer;
    float fadeTime = 0.5f;

    void Show(const LaunchData& launchData);
    void Show(Vec3 start, Vec3 end);
    void Hide();

private:
    void OnCreate() override;

    void ShowPoints(std::vector<Vec3> points);
    Routine Fade();
    void SetOpacity(float opacity);

    RoutineHandle _fade;
    std::vector<float> _alphas;  // of the line's gradient when it is fully shown
};

}  // namespace Volley
