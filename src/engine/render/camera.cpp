/*
 * Chooses the main camera and converts between the world, the screen and the projection. The
 * projection and both point conversions take their extent from HalfSizeAt, so they agree on what
 * lies at the screen's edge.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace engine {

Handle<Camera> Camera::Main() {
    Camera* best = nullptr;
    for (Camera* camera : Census<Camera>::All()) {
        // The census runs from oldest to newest, so `>=` lets the newer of two equals win.
        if (camera->IsLive() && !camera->target && (!best || camera->priority >= best->priority)) best = camera;
    }
    return best;
}

Vec2 Camera::PixelSize() const { return target ? Vec2(target->Width(), target->Height()) : Screen::Size(); }

View Camera::CurrentView() const {
    const Vec2 half = HalfSizeAt(nearClip);
    return {Self().Position(), Self().Rotation(),
            orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                         : glm::frustum(-half.x, half.x, -half.y, half.y, nearClip, farClip)};
}

Vec3 Camera::WorldToScreen(const Vec3& world) const {
    constexpr float kNearest = 1e-5f;
    const Vec3 local = glm::conjugate(Self().Rotation()) * (world - Self().Position());
    // In perspective the half size shrinks to zero at the camera's own plane, and would be divided
    // by.
    const Vec2 half = HalfSizeAt(std::abs(local.z) < kNearest ? kNearest : local.z);
    return {(Vec2(local) / half + 1.0f) * 0.5f * PixelSize(), local.z};
}

Vec3 Camera::ScreenToWorld(const Vec3& screen) const {
    const Vec2 offCentre = Vec2(screen) / PixelSize() * 2.0f - 1.0f;
    return Self().Position() + Self().Rotation() * Vec3(offCentre * HalfSizeAt(screen.z), screen.z);
}

Vec2 Camera::HalfSizeAt(float distance) const {
    // With a 60 degree field of view, a distance of 10 gives 10 * tan(30°), about 5.77.
    const float halfHeight = orthographic ? orthographicHalfHeight : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {halfHeight * Aspect(), halfHeight};
}

}  // namespace engine
