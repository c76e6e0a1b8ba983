/*
 * Launches a sphere and draws its flight path from one shared Parabola, so the two can be
 * compared. That object is built on first use from the height and the world's gravity, and then
 * kept. Changing a setting has no effect on it until GenerateParabola runs again.
 */
#include "debug/parabola_examples.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/debug_lines.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"

namespace Volley {
namespace {

constexpr float kSphereRadius = 0.5f;

}  // namespace

void ParabolaExamples::GenerateParabola() {
    // Gravity has to be set before the parabola is built, which reads it back. With the default
    // settings both the physics and the path then use -18.
    if (m_useGravityCustom) Physics::SetGravity(Flat(Physics::Gravity()) + kUp * m_gravity);
    parabola.emplace(m_height, Physics::Gravity().y);
}

void ParabolaExamples::OnFrame() {
    // Both points are dereferenced further on, so nothing happens until both are set.
    if (!m_startPoint || !m_endPoint) return;
    if (Input::KeyPressed(Key::Space)) LaunchSphere();
    if (DebugLines::Shown()) DrawPath();
}

Parabola& ParabolaExamples::CurrentParabola() {
    if (!parabola) GenerateParabola();
    return *parabola;
}

void ParabolaExamples::LaunchSphere() {
    const LaunchPtr launch = CurrentParabola().CalculateLaunchData(m_startPoint->Position(), m_endPoint->Position());
    const BuildScope scope;
    Object& sphere = Object::Create("Sphere");
    sphere.SetPosition(m_startPoint->Position());
    sphere.Add<MeshRenderer>(MeshBuilder().Sphere({}, kSphereRadius).Build(), Material::Lit());
    sphere.Add<SphereCollider>().radius = kSphereRadius;
    // The launch speed comes from the same parabola that DrawPath samples.
    sphere.Add<Body>().SetVelocity(launch->initialVelocity);
    Log::Info("Il faudra à l'objet {} secondes pour arrivé à la destination", launch->timeToTarget);
}

void ParabolaExamples::DrawPath() {
    const FlightPath path = CurrentParabola().GetPath(m_startPoint->Position(), *m_endPoint);
    // Joins each point to the one before it: n points give n - 1 lines, and an empty path draws
    // none.
    for (size_t i = 1; i < path.size(); ++i) DebugLines::Line(path[i - 1], path[i], Color::Hex(0xFF0000));
}

}  // namespace Volley
