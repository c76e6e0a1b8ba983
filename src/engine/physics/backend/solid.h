#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <BulletDynamics/Dynamics/btDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/handle.h"
#include "engine/physics/backend/layer_matrix.h"
#include "engine/physics/backend/pose_interpolation.h"
#include "engine/physics/backend/solid_shape.h"
#include "engine/physics/body.h"

namespace engine {

// What Bullet knows of one Body with its colliders, or of one collider that has no body. It is read anew from the
// scene before each step, and stays out of Bullet's world while it neither moves nor stops anything.
class Solid {
public:
    Solid(btDynamicsWorld& world, Component& root, Body* body);
    ~Solid();
    Solid(const Solid&) = delete;
    Solid& operator=(const Solid&) = delete;

    static Solid& Of(const btCollisionObject& object) { return *static_cast<Solid*>(object.getUserPointer()); }

    Component* Root() const { return root_.Get(); }
    Body* GetBody() const { return body_; }
    bool IsDynamic() const { return traits_.mass > 0.0f; }
    std::span<const PlacedCollider> Parts() const { return parts_; }
    Collider& PartAt(int bulletIndex) const;
    btRigidBody& Rigid() { return rigid_; }
    Vec3 Centre() const { return shape_ ? shape_->Centre() : Vec3(0.0f); }
    int Revision() const { return revision_; }  // changes whenever the Bullet body is set up anew

    // A step, in order.
    void ReadScene(const LayerMatrix& layers);
    void BeginStep(Vec3 gravity, float seconds);
    void NoteContact(const Solid& other) { touching_.push_back(&other); }
    void StopAtFirstObstacle(std::span<Solid* const> solids);
    void WriteScene();

    std::optional<Pose> PoseBetweenSteps(float share) const;
    void ReadPose();

    std::vector<Collider*> colliders;

private:
    struct Traits {
        bool present = false;
        float mass = 0.0f;  // 0 unless dynamic
        bool lockRotation = false;
        uint32_t layer = 0;
        uint32_t meets = 0;

        bool operator==(const Traits&) const = default;
    };

    Traits ReadTraits(const LayerMatrix& layers) const;
    void Rebuild(const Traits& traits);
    void Leave();
    bool CanRunInto(const Solid& other) const;

    btDynamicsWorld& world_;
    Handle<Component> root_;
    Body* body_;
    std::vector<PlacedCollider> parts_;  // the colliders that are not triggers
    std::unique_ptr<SolidShape> shape_;
    btRigidBody rigid_{0.0f, nullptr, nullptr};
    Traits traits_;
    int revision_ = 0;
    std::vector<const Solid*> touching_;
    Vec3 closingKick_;
    Pose before_;
    Pose after_;
};

}  // namespace engine
