/*
 * Offers plain functions over the one PhysicsWorld. Apart from the casts they forward to it; the
 * casts walk its enlisted colliders and ask for their current volumes, so they see changes made
 * since the last step.
 */
#include "engine/physics/physics.h"

#include "engine/physics/backend/queries.h"
#include "engine/physics/backend/world.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace engine::Physics {

Vec3 Gravity() { return PhysicsWorld::Get().gravity; }

void SetGravity(Vec3 gravity) { PhysicsWorld::Get().gravity = gravity; }

bool LayersCollide(int a, int b) { return PhysicsWorld::Get().layers.MetBy(a).Contains(b); }

void SetLayersCollide(int a, int b, bool collide) { PhysicsWorld::Get().layers.Set(a, b, collide); }

std::optional<CastHit> CastRay(Vec3 origin, Vec3 direction, float distance, LayerMask layers) {
    return CastSphere(origin, 0.0f, direction, distance, layers);
}

std::optional<CastHit> CastSphere(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask layers) {
    // A zero direction cannot be normalized.
    if (direction == Vec3(0.0f) || distance <= 0.0f) return std::nullopt;
    // Normalizing makes `distance` count in world units whatever the direction's length: (0, 0, 5)
    // with distance 2 ends 2 away.
    Sweep sweep(origin, origin + glm::normalize(direction) * distance, radius);
    for (Collider* collider : PhysicsWorld::Get().Colliders()) {
        // The layer is that of the collider's own object, not of its body.
        if (!collider->isTrigger && layers.Contains(collider->Self().layer)) {
            sweep.Test(*collider, collider->WorldVolume());
        }
    }
    return sweep.Nearest();
}

void Step(float seconds) { PhysicsWorld::Get().Step(seconds); }

void ShowBetweenSteps(float share) { PhysicsWorld::Get().ShowBetweenSteps(share); }

void ShowStepped() { PhysicsWorld::Get().ShowStepped(); }

}  // namespace engine::Physics
