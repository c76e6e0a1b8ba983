#include "match/ball/ball.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "kit/particles/particle_manager.h"
#include "kit/sound/sound_manager.h"
#include "match/ball/ball_gravity.h"
#include "match/ball/ball_trail.h"
#include "match/court/court.h"
#include "match/referee/level_manager.h"
#include "match/timing/target_circle.h"

// The ball in flight, and how a flight ends.
namespace Volley {
namespace {

// Seconds of flight during which the ball is still leaving the hitter.
constexpr float kContactGrace = 0.1f;
constexpr float kOutGrace = 0.2f;
constexpr float kSlamSpeed = 6.0f;

}  // namespace

Vec3 Ball::Velocity() const { return rb->Velocity(); }

float Ball::Radius() const { return sphereCollider->radius; }

float Ball::Gravity() const { return gravity->gravityValue.y; }

void Ball::OnPhysicsStep() {
    if (_isSmash) rb->SetVelocity(_smashVelocity);
}

void Ball::OnFrame() {
    if (!_launched) return;
    const Side side = Position().z > 0.0f ? Side::Top : Side::Bottom;
    if (std::exchange(_currentSide, side) != side) OnChangeSide.Raise(side);
    if (_launchElapsedTime > kOutGrace && !Court::Instance()->IsInCourtBounds(Position())) {
        EndFlight();
        return OnOutside.Raise(Position());
    }
    _launchElapsedTime += Time::Delta();
}

// A contact that is still going on when the grace is over counts then, so the ball cannot come to rest unjudged.
void Ball::Touch(const Contact& contact) {
    if (!_launched || _launchElapsedTime <= kContactGrace) return;
    if (contact.other.Self().tag != kNetTag) return Land();
    OnTouchedNet.Raise(Position());
    EndFlight();
}

// The report waits a frame, in which a dig can still save the ball.
void Ball::Land() {
    _slam = glm::length(Velocity()) > kSlamSpeed;
    _touchedGroundFlag = true;
    trail->Stop();
    SetSmashLook(false);
    EndFlight();
    After(NextFrame(), [this] { ReportLanding(); });
}

void Ball::ReportLanding() {
    if (!std::exchange(_touchedGroundFlag, false)) return;
    const Vec3 position = Position();
    OnTouchedGround.Raise(position);
    const bool onSand = VARNOKGameKit::LevelManager::Instance()->SandFX_Active();
    SoundManager::Instance()->PlayRandomFromList(onSand ? "GroundSand" : "GroundOther", position);
    if (onSand) ParticleManager::Instance()->GetParticle("GroundBurst", position);
    if (_slam) ParticleManager::Instance()->GetParticle("SpikeSlam", Flat(position));
    EndFlight();
}

void Ball::EndFlight() {
    _launched = false;
    _isSmash = false;
    gravity->SetEnabled(true);
    gravity->gravityValue = Physics::Gravity();
    targetCircle->Self().SetActive(false);
    HideTrajectory();
}

}  // namespace Volley
