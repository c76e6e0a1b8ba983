#pragma once

#include <memory>

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

namespace engine {

class Joint;
class Solid;

// What Bullet knows of one Joint. Must not outlive its two solids.
class Link {
public:
    Link(btDynamicsWorld& world, const Joint& joint, Solid& limb, Solid& anchor);
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    // After both solids have read the scene.
    void ReadScene();

private:
    void Tie();
    void Untie();

    btDynamicsWorld& world_;
    const Joint& joint_;
    Solid& limb_;
    Solid& anchor_;
    int revisions_ = -1;
    std::unique_ptr<btConeTwistConstraint> constraint_;
};

}  // namespace engine
