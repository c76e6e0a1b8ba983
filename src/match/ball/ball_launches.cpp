/*
 * Plans the ball's flights and sets them going, as arcs under gravity or as straight shots at
 * constant speed. Each launch makes or receives a plan, resets the flight's state in
 * PrepareFlight, and passes through StartAfterHitStop to StartFlight, at once or when a hit stop
 * ends. A hit stop has to be requested before its launch, because the flag it sets decides which
 * of the two happens. The serve's toss goes around all this and just releases the ball upwards.
 */
#include "app/app.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "kit/sound/sound_manager.h"
#include "match/ball/ball.h"
#include "match/ball/ball_gravity.h"
#include "match/ball/time_manager.h"
#include "match/court/court_side.h"
#include "match/flight/parabola.h"
#include "match/player/volley_character.h"
#include "match/timing/target_circle.h"
#include "match/timing/timing_feedback_manager.h"
#include "match/trails/trajectory_display.h"

// How the ball's flights are planned and started.
namespace Volley {
namespace {

// Indexed by the value of Timing, so the order here has to follow that enum; at() throws for a
// value past the last name.
constexpr std::array kTimingNames{"Perfect", "Good", "Bad_Early", "Bad_Late", "Miss"};

}  // namespace

LaunchPtr Ball::Launch(VolleyCharacter& character, CourtSide& originSide, Vec3 target, float height,
                       Volley::LaunchType launchType, float addedHeight, float gravityModifier) {
    // The plan starts at the lifted position, and StartFlight later raises the ball by the same
    // amount. From a height of 1.5 with 0.5 added, both begin at 2.0.
    const LaunchPtr plan = CalculateLaunch(character, originSide, launchType, Position() + kUp * addedHeight, target,
                                           height, TimingFeedbackManager::Timing(), gravityModifier);
    return Launch(character, plan, originSide, launchType, addedHeight);
}

LaunchPtr Ball::Launch(VolleyCharacter& character, CourtSide& originSide, Vec3 target, float height,
                       Volley::LaunchType launchType, HitType hitType, float gravityModifier) {
    const LaunchPtr plan = CalculateLaunch(character, originSide, launchType, Position(), target, height,
                                           TimingFeedbackManager::Timing(), gravityModifier);
    return Launch(character, plan, originSide, launchType, hitType, 0.0f);
}

LaunchPtr Ball::Launch(VolleyCharacter& character, LaunchPtr launchData, CourtSide& originSide,
                       Volley::LaunchType launchType, float addedHeight) {
    // The caller's plan is flown as it stands; addedHeight lifts the ball but does not shift the
    // plan's start.
    return Launch(character, launchData, originSide, launchType, launchData->GetHitType(), addedHeight);
}

LaunchPtr Ball::Launch(VolleyCharacter& character, LaunchPtr launchData, CourtSide& originSide,
                       Volley::LaunchType launchType, HitType hitType, float addedHeight) {
    PrepareFlight(character, originSide, launchData, false);
    // Set before a possible hit stop, so that LaunchType() already answers for this hit while the
    // ball is held.
    _launchType = launchType;
    // The ball has to fall under the same gravity that the plan was made with, or it would miss
    // the target. EndFlight puts the normal value back.
    gravity->gravityValue = kUp * launchData->gravity;
    const bool hard = hitType != HitType::Normal;
    if (hard) {
        SoundManager::Instance()->PlayOnce("Smash");
    } else {
        SoundManager::Instance()->PlayRandomFromList("Hit", Position());
    }
    SetSmashLook(hard);
    StartAfterHitStop(launchType, hitType, addedHeight);
    return launchData;
}

LaunchPtr Ball::CalculateLaunch(VolleyCharacter& character, CourtSide& originSide, Volley::LaunchType type,
                                Vec3 startPos, Vec3 target, float height, Timing timing, float gravityModifier) {
    Log::Info("timing is {}", kTimingNames.at(static_cast<size_t>(timing)));
    const float gravityFactor = App::Instance()->StatsAdditionalEffectsEnabled ? gravityModifier : 1.0f;
    // The height is measured from the ground, the parabola's rise from the start: 5 with a start
    // at 2 leaves 3. A start above the wanted apex gives 0, not a negative rise.
    const Parabola parabola(std::max(height - startPos.y, 0.0f), Physics::Gravity().y * gravityFactor);
    // The target circle is placed from this field, not from the plan, so it marks the target of
    // whichever flight was planned last.
    targetPos = target;
    const LaunchPtr plan = parabola.CalculateLaunchData(startPos, target);
    plan->SetInfo(startPos, target, originSide, character, type, false, timing);
    return plan;
}

LaunchPtr Ball::Smash(VolleyCharacter& character, Vec3 target, CourtSide& originSide, float power, float addedHeight) {
    ChargeGlow();
    // Has to come before Spike, which would otherwise find no stop pending and let the ball go at
    // once.
    HitStop(character, HitType::Smash);
    return Spike(character, target, originSide, power, Volley::LaunchType::Smash, addedHeight);
}

LaunchPtr Ball::Counter(VolleyCharacter& character, Vec3 target, CourtSide& originSide, float power) {
    BlockHitStop(character);
    return Spike(character, target, originSide, power, Volley::LaunchType::Block, 0.0f);
}

LaunchPtr Ball::Spike(VolleyCharacter& character, Vec3 target, CourtSide& originSide, float spikePower,
                      Volley::LaunchType launchType, float addedHeight) {
    const Vec3 start = Position() + kUp * addedHeight;
    const LaunchPtr plan = Parabola(0.0f, Gravity()).CalculateLaunchData(start, target);
    plan->SetInfo(start, target, originSide, character, launchType, true, Timing::Good);
    // A provisional time; StartFlight writes the real one after the stop.
    plan->startTime = Time::Now();
    // Replaces the parabola's time with that of a straight line: 12 m at 20 m/s takes 0.6 s. The
    // power must be above zero.
    plan->timeToTarget = glm::distance(start, target) / spikePower;
    // The copy in _smashVelocity is set on the body again at every physics step, which keeps the
    // flight straight and its speed constant.
    plan->initialVelocity = _smashVelocity = Normalized(target - start) * spikePower;
    targetPos = target;
    PrepareFlight(character, originSide, plan, true);
    trajectoryDisplay->Show(start, target);
    SoundManager::Instance()->PlayOnce("Smash");
    StartAfterHitStop(launchType, plan->GetHitType(), addedHeight);
    return plan;
}

void Ball::PrepareFlight(VolleyCharacter& character, CourtSide& originSide, LaunchPtr launchData, bool straight) {
    _launchElapsedTime = 0.0f;
    // Cancels a landing that is still waiting for its frame to pass, which is how a dig saves the
    // ball.
    _touchedGroundFlag = false;
    _sender = character;
    // Starts on the hitter's side, so OnChangeSide is raised when the ball crosses over and not
    // for the launch itself.
    _currentSide = originSide.Side();
    _isSmash = straight;
    _launchData = std::move(launchData);
    SetTargetCirclePosition();
}

void Ball::StartAfterHitStop(Volley::LaunchType launchType, HitType hitType, float addedHeight) {
    _departure = {launchType, hitType, addedHeight};
    if (!_hitStop) return StartFlight();
    // StartFlight takes its values from _departure, since the event carries none of this launch's
    // arguments.
    TimeManager::Instance()->OnHitStopEnd.Resubscribe(this, &Ball::StartFlight);
}

void Ball::StartFlight() {
    // Clears the flag and unhooks together, so the end of a later stop cannot launch the ball
    // again.
    if (std::exchange(_hitStop, false)) TimeManager::Instance()->OnHitStopEnd.Unsubscribe(this, &Ball::StartFlight);
    _launched = true;
    _launchType = _departure.type;
    Release();
    // Has to follow Release, which turns gravity on for arcs and straight shots alike.
    gravity->SetEnabled(!_isSmash);
    if (_departure.addedHeight > 0.0f) Self().SetPosition(Position() + kUp * _departure.addedHeight);
    rb->SetVelocity(_launchData->initialVelocity);
    rb->SetAngularVelocity(Random::Game().InsideUnitSphere() * torqueStrength);
    _launchData->startTime = Time::Now();
    ShowFlightLook();
    Log::Info("Ball launched at {}", Time::Now());
    // Raised last, so listeners find the ball moving and the plan's start time final.
    OnLaunch.Raise(_launchData);
}

void Ball::Release() {
    Self().SetParent(nullptr);
    rb->SetKinematic(false);
    gravity->SetEnabled(true);
}

void Ball::LaunchUp(float force) {
    Release();
    // Leaves _launched alone; while that is false, OnFrame and Touch return early and the toss is
    // not judged.
    rb->SetVelocity(kUp * force);
    rb->SetAngularVelocity(Random::Game().InsideUnitSphere());
}

void Ball::SetParent(Object& parent) {
    Self().SetParent(parent);
    Self().SetLocalPosition({});
    // Keeps physics from pulling the ball out of the hand until Release.
    rb->SetKinematic(true);
}

}  // namespace Volley
