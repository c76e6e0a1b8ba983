/*
 * Runs the physics step over the scene. Step first rebuilds the solids and links if members came
 * or went, reads the scene into them, lets Bullet simulate when something is dynamic, tests
 * triggers, and reports touches last. Simulated poses go back to the scene before the triggers are
 * tested, so overlaps use the new ones. Solids outlive a step; the obstacle and dynamic lists are
 * refilled in each one.
 */
#include "engine/physics/backend/world.h"

#include <algorithm>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/core/run_static.h"
#include "engine/physics/backend/convert.h"
#include "engine/physics/backend/link.h"
#include "engine/physics/backend/queries.h"
#include "engine/physics/backend/solid.h"
#include "engine/physics/contact.h"
#include "engine/physics/joint.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr int kPooledPairs = 128;          // more come from the heap
constexpr float kContactGap = 0.002f;      // metres
constexpr float kLeastBounceSpeed = 1.0f;  // m/s; a slower impact comes to rest

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
    return info;
}

// Climbs from the collider's own object through its parents and passes over bodies that are not
// live, so a collider below such a body joins the next live one above, or none.
Body* NearestBody(const Collider& collider) {
    for (const Object* object = &collider.Self(); object; object = object->Parent().Get()) {
        if (Body* body = object->Get<Body>().Get(); body && body->IsLive()) return body;
    }
    return nullptr;
}

int Depth(const Solid* solid) {
    int depth = 0;
    for (Handle<Object> above = solid->Root()->Self().Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

Touch::End EndOf(const Solid& solid, Collider& collider) { return {&collider, &solid.Root()->Self()}; }

}  // namespace

// Members are built in this order and destroyed in reverse, which `world` needs because it holds
// pointers to the others.
struct PhysicsWorld::Bullet {
    Bullet() {
        // Gravity is handed to each dynamic solid through BeginStep instead.
        world.setGravity({0, 0, 0});
        // Bullet then refreshes the bounds of active objects only.
        world.setForceUpdateAllAabbs(false);
        world.getSolverInfo().m_restitutionVelocityThreshold = kLeastBounceSpeed;
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() {
    static RunStatic<PhysicsWorld> world;
    return *world;
}

void PhysicsWorld::Step(float seconds) {
    if (membersChanged_) Regroup();
    ReadScene();
    if (!dynamic_.empty()) Simulate(seconds);
    if (TriggerListener::AnyExists()) FindOverlaps();
    // Listeners may add or remove members here; the solids stay as they are until the next Step
    // regroups.
    touches_.Report();
}

void PhysicsWorld::ShowBetweenSteps(float share) {
    for (const Solid* solid : dynamic_) {
        if (const auto pose = solid->PoseBetweenSteps(share)) interpolation_.Add(solid->Root()->Self(), *pose);
    }
    interpolation_.Show();
}

// Solids that are still needed are kept, and their contacts with them.
void PhysicsWorld::Regroup() {
    membersChanged_ = false;
    // Links are built from solids, some of which may be erased below, so the links go first.
    links_.clear();
    for (const auto& solid : solids_) solid->colliders.clear();
    // A body gets a solid even without colliders.
    for (Body* body : bodies_) SolidFor(*body, body);
    for (Collider* collider : colliders_) {
        Body* body = NearestBody(*collider);
        (body ? SolidFor(*body, body) : SolidFor(*collider, nullptr)).colliders.push_back(collider);
    }
    // Drops solids whose root is gone or no longer live, and fixed ones left without a collider,
    // as happens when a collider comes under a body.
    std::erase_if(solids_, [](const auto& solid) {
        const bool gone = !solid->Root() || !solid->Root()->IsLive();
        return gone || (!solid->GetBody() && solid->colliders.empty());
    });
    for (const Joint* joint : joints_) {
        Solid* limb = Find(joint->Self().Get<Body>().Get());
        Solid* anchor = Find(joint->connected.Get());
        // A joint whose body at either end has no solid gets no link until a later regroup finds
        // both.
        if (limb && anchor) links_.push_back(std::make_unique<Link>(bullet_->world, *joint, *limb, *anchor));
    }
}

Solid* PhysicsWorld::Find(const Component* root) const {
    const auto found = std::ranges::find(solids_, root, &Solid::Root);
    // The root check keeps null from matching a solid whose own root is gone.
    return root && found != solids_.end() ? found->get() : nullptr;
}

Solid& PhysicsWorld::SolidFor(Component& root, Body* body) {
    if (Solid* known = Find(&root)) return *known;
    if (!bullet_) bullet_ = std::make_unique<Bullet>();
    return *solids_.emplace_back(std::make_unique<Solid>(bullet_->world, root, body));
}

void PhysicsWorld::ReadScene() {
    obstacles_.clear();
    dynamic_.clear();
    for (const auto& solid : solids_) {
        solid->ReadScene(layers);
        if (!solid->Parts().empty()) obstacles_.push_back(solid.get());
        if (solid->IsDynamic()) dynamic_.push_back(solid.get());
    }
    // Simulate writes poses in this order, parents first, so a parent's move cannot displace a
    // child that is already written. Solids of equal depth keep their order.
    if (!std::ranges::is_sorted(dynamic_, {}, Depth)) std::ranges::stable_sort(dynamic_, {}, Depth);
    for (const auto& link : links_) link->ReadScene();
}

void PhysicsWorld::Simulate(float seconds) {
    for (Solid* solid : dynamic_) solid->BeginStep(gravity, seconds);
    // With zero substeps Bullet advances once by exactly `seconds`, without its own fixed-step
    // clock.
    bullet_->world.stepSimulation(seconds, /*maxSubSteps=*/0);
    FindContacts();
    for (Solid* solid : dynamic_) {
        solid->StopAtFirstObstacle(obstacles_);
        solid->WriteScene();
    }
}

void PhysicsWorld::FindContacts() {
    for (int pair = 0; pair < bullet_->dispatcher.getNumManifolds(); ++pair) {
        const btPersistentManifold& manifold = *bullet_->dispatcher.getManifoldByIndexInternal(pair);
        Solid& a = Solid::Of(*manifold.getBody0());
        Solid& b = Solid::Of(*manifold.getBody1());
        for (int index = 0; index < manifold.getNumContacts(); ++index) {
            const btManifoldPoint& point = manifold.getContactPoint(index);
            // A point counts when the gap is at most 2 mm or when the solver pushed there: 10 mm
            // apart with an impulse is a contact, without one it is not.
            if (point.getDistance() > kContactGap && point.getAppliedImpulse() <= 0.0f) continue;
            if (a.IsDynamic()) a.NoteContact(b);
            if (b.IsDynamic()) b.NoteContact(a);
            touches_.Add({EndOf(a, a.PartAt(point.m_index0)), EndOf(b, b.PartAt(point.m_index1)), false,
                          FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)});
            // The first point that counts stands for the whole manifold.
            break;
        }
    }
}

void PhysicsWorld::FindOverlaps() {
    for (const auto& solid : solids_) {
        for (Collider* collider : solid->colliders) {
            if (collider->isTrigger) FindOverlapsOf(*collider, *solid);
        }
    }
}

// The trigger goes by the layer of its own object, the other solid by that of its root. A pair
// needs a body on at least one side, and each overlapped part of a solid adds its own touch, so
// the search does not stop at the first.
void PhysicsWorld::FindOverlapsOf(Collider& trigger, const Solid& owner) {
    const Volume volume = trigger.WorldVolume();
    const LayerMask meets = layers.MetBy(trigger.Self().layer);
    for (const Solid* other : obstacles_) {
        if (other == &owner || (!owner.GetBody() && !other->GetBody())) continue;
        if (!meets.Contains(other->Root()->Self().layer)) continue;
        for (const PlacedCollider& part : other->Parts()) {
            if (!Overlap(volume, part.collider->WorldVolume())) continue;
            touches_.Add({EndOf(owner, trigger), EndOf(*other, *part.collider), true, {}, {}});
        }
    }
}

}  // namespace engine
