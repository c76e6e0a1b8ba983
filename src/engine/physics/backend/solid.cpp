/*
 * Carries a body and its colliders from the scene into a Bullet rigid body and back, once per
 * step. ReadScene sets the Bullet body up anew only if its traits or shape changed, BeginStep
 * hands over velocities, and after Bullet has moved the body StopAtFirstObstacle may pull it back
 * before WriteScene stores the result. The poses before and after the step are kept, so that
 * PoseBetweenSteps can blend them for drawing.
 */
#include "engine/physics/backend/solid.h"

#include <algorithm>

#include "engine/core/assert.h"
#include "engine/physics/backend/convert.h"
#include "engine/physics/backend/queries.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// The swept sphere is a little smaller than the body, so that the body ends in a contact which the next step solves.
constexpr float kSweptShare = 0.98f;

// For a box this is the largest sphere that fits: half sizes 0.5, 1 and 0.25 give 0.25.
float InnerRadius(const Volume& volume) { return std::min({volume.halfSize.x, volume.halfSize.y, volume.halfSize.z}); }

}  // namespace

// The user pointer lets Of find this solid again, so it must keep its address. World gravity is
// off because BeginStep adds gravity itself.
Solid::Solid(btDynamicsWorld& world, Component& root, Body* body) : world_(world), root_(&root), body_(body) {
    rigid_.setUserPointer(this);
    rigid_.setFlags(rigid_.getFlags() | BT_DISABLE_WORLD_GRAVITY);
}

Solid::~Solid() { Leave(); }

// With a single part the index is ignored; otherwise it must be a valid index into the parts.
Collider& Solid::PartAt(int bulletIndex) const {
    return *parts_[parts_.size() == 1 ? 0 : static_cast<std::size_t>(bulletIndex)].collider;
}

void Solid::ReadScene(const LayerMatrix& layers) {
    parts_.clear();
    for (Collider* collider : colliders) {
        if (!collider->isTrigger) parts_.push_back({collider, collider->WorldVolume()});
    }
    const Traits traits = ReadTraits(layers);
    if (!traits.present) return Leave();
    ReadPose();
    // The traits are compared first: they differ until the first Rebuild and after each Leave, so
    // the shape exists by the time it is asked.
    if (traits != traits_ || !shape_->Matches(parts_, before_.position, before_.rotation)) Rebuild(traits);
    if (parts_.empty()) return;
    rigid_.setFriction(parts_.front().collider->friction);
    rigid_.setRestitution(parts_.front().collider->bounce);
}

Solid::Traits Solid::ReadTraits(const LayerMatrix& layers) const {
    const bool dynamic = body_ && !body_->IsKinematic();
    // A dynamic body stays in the world even without colliders, so that it still falls and can
    // hang on a link; Rebuild then lets it meet nothing.
    if (!dynamic && parts_.empty()) return {};
    ENSURE(!dynamic || body_->mass > 0.0f, "a dynamic body needs a mass");
    const int layer = root_->Self().layer;
    return {true, dynamic ? body_->mass : 0.0f, dynamic && body_->lockRotation, LayerMask::Of(layer).bits,
            layers.MetBy(layer).bits};
}

void Solid::ReadPose() {
    const Object& object = root_->Self();
    const Pose pose{object.Position(), object.Rotation()};
    // A dynamic body is always rewritten: if the game puts it back where the last step began, the
    // pose equals the stored one, yet Bullet's transform has moved on.
    if (!IsDynamic() && pose == before_) return;
    before_ = pose;
    // Bullet places a body by its centre of mass. With a centre of (0, 1, 0), an unturned object
    // at (3, 0, 0) has its Bullet body at (3, 1, 0).
    rigid_.setCenterOfMassTransform(ToBullet(pose.position + pose.rotation * Centre(), pose.rotation));
    if (traits_.present && !IsDynamic()) world_.updateSingleAabb(&rigid_);
}

void Solid::Rebuild(const Traits& traits) {
    // Bullet files a body by mass and layer when it is added, so it has to leave before these
    // change. Leave also clears the traits, which is why they are stored afterwards.
    Leave();
    traits_ = traits;
    shape_ = std::make_unique<SolidShape>(parts_, before_.position, before_.rotation);
    rigid_.setCollisionShape(&shape_->Get());
    // Zero inertia tells Bullet that nothing can turn the body.
    rigid_.setMassProps(traits.mass, traits.lockRotation ? btVector3(0, 0, 0) : shape_->Inertia(traits.mass));
    rigid_.setLinearVelocity({0, 0, 0});
    rigid_.setAngularVelocity({0, 0, 0});
    // ReadPose used the old shape's centre, so the transform is set again. It follows the mass
    // because Bullet updates the world inertia in this call.
    rigid_.setCenterOfMassTransform(ToBullet(before_.position + before_.rotation * Centre(), before_.rotation));
    // A dynamic body must not fall asleep, or Bullet would no longer move it by the velocities set
    // in BeginStep.
    rigid_.forceActivationState(IsDynamic() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    world_.addRigidBody(&rigid_, static_cast<int>(traits.layer), parts_.empty() ? 0 : static_cast<int>(traits.meets));
    ++revision_;
}

void Solid::Leave() {
    // Makes a second call harmless to the world and leaves the revision alone when there was
    // nothing to remove.
    if (!traits_.present) return;
    world_.removeRigidBody(&rigid_);
    traits_ = {};
    touching_.clear();
    ++revision_;
}

// A free body gets half of the step's acceleration before it moves and half after, which is exact for a parabola. One
// that leans on something gets it all before, where the contact can take it up.
void Solid::BeginStep(Vec3 gravity, float seconds) {
    const Vec3 kick = (body_->acceleration_ + (body_->usesWorldGravity ? gravity : Vec3(0.0f))) * seconds;
    // The contacts are still those of the last step, so they are read before being cleared. At
    // gravity -10 and 0.02 seconds the kick is -0.2: a free body gets -0.1 now and -0.1 in
    // WriteScene.
    closingKick_ = touching_.empty() ? 0.5f * kick : Vec3(0.0f);
    touching_.clear();
    body_->acceleration_ = Vec3(0.0f);
    rigid_.setLinearVelocity(ToBullet(body_->velocity_ + kick - closingKick_));
    rigid_.setAngularVelocity(ToBullet(traits_.lockRotation ? Vec3(0.0f) : body_->angularVelocity_));
    rigid_.setDamping(body_->linearDamping, body_->angularDamping);
}

// Solids already in contact are left to Bullet's solver; otherwise a body sliding along a floor
// could be stopped by it.
bool Solid::CanRunInto(const Solid& other) const {
    return !other.IsDynamic() && (traits_.meets & other.traits_.layer) &&
           std::ranges::find(touching_, &other) == touching_.end();
}

void Solid::StopAtFirstObstacle(std::span<Solid* const> solids) {
    if (!body_->continuous || parts_.empty()) return;
    btTransform& pose = rigid_.getWorldTransform();
    // Only the first collider is swept, from its volume as ReadScene found it, which matches the
    // start pose.
    const Volume& leading = parts_.front().volume;
    const Vec3 start = before_.position + before_.rotation * Centre();
    const Vec3 travel = FromBullet(pose.getOrigin()) - start;
    // Travel too small to change the position would give the sweep no direction.
    if (leading.position + travel == leading.position) return;
    Sweep sweep(leading.position, leading.position + travel, kSweptShare * InnerRadius(leading));
    for (const Solid* other : solids) {
        if (!CanRunInto(*other)) continue;
        for (const PlacedCollider& part : other->parts_) sweep.Test(*part.collider, part.volume);
    }
    // Only the position is pulled back: with 0.5 travelled and a hit at 0.2, the centre ends 0.2
    // from its start. The velocity stays, and carries the body into the contact.
    if (sweep.Nearest()) pose.setOrigin(ToBullet(start + glm::normalize(travel) * sweep.Nearest()->distance));
}

void Solid::WriteScene() {
    Object& object = root_->Self();
    const Quat rotation = traits_.lockRotation ? before_.rotation : FromBullet(rigid_.getOrientation());
    if (!traits_.lockRotation) object.SetRotation(rotation);
    object.SetPosition(FromBullet(rigid_.getCenterOfMassPosition()) - rotation * Centre());
    // Read back from the object, not from Bullet, since PoseBetweenSteps compares exactly to see
    // whether the game has moved it.
    after_ = {object.Position(), object.Rotation()};
    body_->velocity_ = FromBullet(rigid_.getLinearVelocity()) + closingKick_;
    body_->angularVelocity_ = FromBullet(rigid_.getAngularVelocity());
}

// Whatever the game has set since the step is shown as it is.
std::optional<Pose> Solid::PoseBetweenSteps(float share) const {
    // The root may be gone, or the body made kinematic, since the traits were read. A dynamic
    // solid has a body, so the pointer can be followed here.
    if (!root_ || !IsDynamic() || body_->IsKinematic()) return std::nullopt;
    Pose pose{root_->Self().Position(), root_->Self().Rotation()};
    // Share 0 gives the pose before the step and 1 the pose after it: from x = 2 to x = 4, a share
    // of 0.25 shows 2.5.
    if (pose.position == after_.position) pose.position = glm::mix(before_.position, after_.position, share);
    if (pose.rotation == after_.rotation) pose.rotation = glm::slerp(before_.rotation, after_.rotation, share);
    return pose;
}

}  // namespace engine
