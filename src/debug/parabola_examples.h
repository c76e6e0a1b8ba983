#pragma once

#include <optional>

#include "kit/prelude.h"
#include "match/flight/parabola.h"

namespace Volley {

// Shows the flight maths at work: it draws the path between two points as debug lines, and the space key sends a
// sphere along it.
class ParabolaExamples : public Component {
public:
    float m_height = 25.0f;
    // Becomes the whole world's, when it is used.
    float m_gravity = -18.0f;
    bool m_useGravityCustom = true;
    Handle<Object> m_startPoint;
    Handle<Object> m_endPoint;

    // Call it after changing a value.
    void GenerateParabola();

private:
    void OnFrame() override;
    Parabola& CurrentParabola();
    void LaunchSphere();
    void DrawPath();

    std::optional<Parabola> parabola;
};

}  // namespace Volley
