/*
 * Keeps a Bullet cone twist constraint between two solids in step with a joint. ReadScene ties it
 * anew when either solid's body was set up again, and refreshes the limits on each call, so a
 * changed limit needs no new constraint.
 */
#include "engine/physics/backend/link.h"

#include "engine/physics/backend/convert.h"
#include "engine/physics/backend/solid.h"
#include "engine/physics/joint.h"
#include "engine/scene/object.h"

namespace engine {

Link::Link(btDynamicsWorld& world, const Joint& joint, Solid& limb, Solid& anchor)
    : world_(world), joint_(joint), limb_(limb), anchor_(anchor) {}

Link::~Link() { Untie(); }

void Link::ReadScene() {
    // Revisions only grow, so the sum changes when either does. The initial -1 matches no sum and
    // forces the first tie.
    if (const int revisions = limb_.Revision() + anchor_.Revision(); revisions != revisions_) {
        revisions_ = revisions;
        Untie();
        if (limb_.IsDynamic()) Tie();
    }
    if (!constraint_) return;
    anchor_.ReadPose();  // an anchor without colliders is not kept up to date otherwise
    const float swing = glm::radians(joint_.swingLimit);
    constraint_->setLimit(swing, swing, glm::radians(joint_.twistLimit));
}

void Link::Tie() {
    // Bullet twists about the x axis of the joint's frames.
    const Quat frame = RotationBetween(kRight, joint_.axis);
    const Vec3 socket = joint_.restPosition_ * anchor_.Root()->Self().WorldScale();
    const btTransform inAnchor = ToBullet(socket - anchor_.Centre(), joint_.restRotation_ * frame);
    // Bullet measures frames from the centre of mass, while the joint sits at the limb's own
    // origin, hence minus the centre.
    const btTransform inLimb = ToBullet(-limb_.Centre(), frame);
    constraint_ = std::make_unique<btConeTwistConstraint>(limb_.Rigid(), anchor_.Rigid(), inLimb, inAnchor);
    world_.addConstraint(constraint_.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
}

void Link::Untie() {
    // The world holds a bare pointer, so it must let go before the constraint is destroyed.
    if (constraint_) world_.removeConstraint(constraint_.get());
    constraint_.reset();
}

}  // namespace engine
