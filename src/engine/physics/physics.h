#pragma once

#include <optional>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/layer_mask.h"

namespace engine {

class Collider;

struct CastHit {
    Handle<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;  // travelled from the origin
};

namespace Physics {

Vec3 Gravity();  // (0, -9.81, 0) until it is set
void SetGravity(Vec3 gravity);

// Every pair of layers collides until it is told not to. Holds for contacts and triggers, not for casts.
bool LayersCollide(int a, int b);
void SetLayersCollide(int a, int b, bool collide);

// The nearest solid collider on the way, by where objects are now. One that the cast starts inside is passed over.
std::optional<CastHit> CastRay(Vec3 origin, Vec3 direction, float distance, LayerMask layers = LayerMask::All());
std::optional<CastHit> CastSphere(Vec3 origin, float radius, Vec3 direction, float distance,
                                  LayerMask layers = LayerMask::All());

// The calls of the frame loop. Game logic sees stepped poses; from ShowBetweenSteps until ShowStepped, that is for late
// calls, cameras and drawing, dynamic bodies stand `share` of the way from their previous step to their last.
void Step(float seconds);
void ShowBetweenSteps(float share);
void ShowStepped();

}  // namespace Physics
}  // namespace engine
