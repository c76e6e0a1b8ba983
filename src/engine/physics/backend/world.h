/*
 * Keeps the lists of enabled physics members and the simulation built from them. Add and Remove
 * only edit a list and raise membersChanged_; the solids and links catch up at the next Step. The
 * member lists hold plain pointers, so a member must be removed before it is destroyed.
 */
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/backend/layer_matrix.h"
#include "engine/physics/backend/pose_interpolation.h"
#include "engine/physics/backend/touch_reporter.h"

namespace engine {

class Body;
class Component;
class Joint;
class Link;
class Solid;

// The run's one simulation: the enabled bodies, colliders and joints, and the step that moves them.
class PhysicsWorld {
public:
    PhysicsWorld();
    // Defined in the source file, where Solid, Link and Bullet are complete types, as unique_ptr
    // needs.
    ~PhysicsWorld();

    static PhysicsWorld& Get();

    void Add(Body& body) { Enlist(bodies_, body); }
    void Add(Collider& collider) { Enlist(colliders_, collider); }
    void Add(Joint& joint) { Enlist(joints_, joint); }
    void Remove(Body& body) { Dismiss(bodies_, body); }
    void Remove(Collider& collider) { Dismiss(colliders_, collider); }
    void Remove(Joint& joint) { Dismiss(joints_, joint); }
    // The view lasts until the next Add or Remove of a collider.
    std::span<Collider* const> Colliders() const { return colliders_; }

    void Step(float seconds);
    void ShowBetweenSteps(float share);
    void ShowStepped() { interpolation_.Undo(); }

    Vec3 gravity{0.0f, -9.81f, 0.0f};
    LayerMatrix layers;

private:
    struct Bullet;

    template <class T>
    void Enlist(std::vector<T*>& list, T& member) {
        // Duplicates are not checked, so a member is to be added once between removals.
        list.push_back(&member);
        membersChanged_ = true;
    }

    template <class T>
    void Dismiss(std::vector<T*>& list, T& member) {
        std::erase(list, &member);
        membersChanged_ = true;
    }

    void Regroup();
    Solid* Find(const Component* root) const;
    Solid& SolidFor(Component& root, Body* body);
    void ReadScene();
    void Simulate(float seconds);
    void FindContacts();
    void FindOverlaps();
    void FindOverlapsOf(Collider& trigger, const Solid& owner);

    std::vector<Body*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<Joint*> joints_;
    bool membersChanged_ = false;

    // Declared before solids_ and links_, so it is destroyed after them: both are created in its
    // world.
    std::unique_ptr<Bullet> bullet_;  // made with the first solid
    std::vector<std::unique_ptr<Solid>> solids_;
    std::vector<std::unique_ptr<Link>> links_;
    std::vector<Solid*> obstacles_;  // this step's solids that have a shape
    std::vector<Solid*> dynamic_;    // parents before their children
    TouchReporter touches_;
    PoseInterpolation interpolation_;
};

}  // namespace engine
