#pragma once

#include "engine/physics/contact.h"
#include "engine/tween/tween.h"
#include "kit/enums/side.h"
#include "kit/singleton.h"
#include "match/flight/launch_data.h"

namespace engine {
class Body;
class MeshRenderer;
class SphereCollider;
}  // namespace engine

namespace Volley {

class BallGravity;
class BallTrail;
class TargetCircle;
class TrajectoryDisplay;

// The match ball: flies each planned launch, and reports how a rally ends.
class Ball : public VARNOKGameKit::Singleton<Ball>, public ContactListener {
public:
    static constexpr std::string_view kNetTag = "Net";

    Handle<Body> rb;
    Handle<SphereCollider> sphereCollider;
    Handle<TargetCircle> targetCircle;
    float torqueStrength = 10.0f;
    Handle<BallTrail> trail;
    Handle<TrajectoryDisplay> trajectoryDisplay;
    Handle<BallGravity> gravity;
    Handle<MeshRenderer> renderer;  // on a child, so that it can shake

    Event<LaunchPtr> OnLaunch;  // when the ball begins to move, which a hit stop delays
    Event<Vec3> OnTouchedGround;
    Event<Vec3> OnTouchedNet;
    Event<Vec3> OnOutside;
    Event<Side> OnChangeSide;

    Vec3 Position() const { return Self().Position(); }
    Vec3 Velocity() const;
    float Radius() const;
    float Gravity() const;
    bool IsFlying() const { return _launched; }
    Volley::LaunchType LaunchType() const { return _launchType; }
    LaunchPtr LaunchData() const { return _launchData; }
    Handle<VolleyCharacter> Sender() const { return _sender; }

    // Parabolas. `height` is the apex above the ground; `addedHeight` lifts the ball before it leaves.
    LaunchPtr Launch(VolleyCharacter& character, CourtSide& originSide, Vec3 target, float height,
                     Volley::LaunchType launchType, float addedHeight, float gravityModifier);
    LaunchPtr Launch(VolleyCharacter& character, CourtSide& originSide, Vec3 target, float height,
                     Volley::LaunchType launchType, HitType hitType, float gravityModifier);
    LaunchPtr Launch(VolleyCharacter& character, LaunchPtr launchData, CourtSide& originSide,
                     Volley::LaunchType launchType, float addedHeight);
    LaunchPtr Launch(VolleyCharacter& character, LaunchPtr launchData, CourtSide& originSide,
                     Volley::LaunchType launchType, HitType hitType, float addedHeight);
    LaunchPtr CalculateLaunch(VolleyCharacter& character, CourtSide& originSide, Volley::LaunchType type, Vec3 startPos,
                              Vec3 target, float height, Timing timing, float gravityModifier);

    // Straight flights at `power` m/s, each after its hit stop.
    LaunchPtr Smash(VolleyCharacter& character, Vec3 target, CourtSide& originSide, float power, float addedHeight);
    LaunchPtr Counter(VolleyCharacter& character, Vec3 target, CourtSide& originSide, float power);

    // Hold the ball and freeze the hitter; the launch that follows starts when that is over.
    void HitStop(VolleyCharacter& character, HitType hitType);
    void BlockHitStop(VolleyCharacter& character);

    // The serve's toss, which is never judged as landed or out, and the hand that holds the ball before it.
    void LaunchUp(float force);
    void SetParent(Object& parent);

    void ShowTrajectory(const LaunchPtr& launchData);
    void HideTrajectory();
    void SetTargetCirclePosition();
    void ClearEffects();

private:
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override { Touch(contact); }
    void OnContactStay(const Contact& contact) override { Touch(contact); }

    LaunchPtr Spike(VolleyCharacter& character, Vec3 target, CourtSide& originSide, float spikePower,
                    Volley::LaunchType launchType, float addedHeight);
    void PrepareFlight(VolleyCharacter& character, CourtSide& originSide, LaunchPtr launchData, bool straight);
    void StartAfterHitStop(Volley::LaunchType launchType, HitType hitType, float addedHeight);
    void StartFlight();
    void Release();

    void Touch(const Contact& contact);
    void Land();
    void ReportLanding();
    void EndFlight();

    void HitStop(VolleyCharacter& character, HitType hitType, float startDelay, float duration);
    void OnHitStopStart();
    void OnHitStopEnd();

    void ShowFlightLook();
    void SetSmashLook(bool smash);
    void ChargeGlow();
    void FadeGlow(float opacity, float seconds);

    // What the flight needs at its start.
    struct Departure {
        Volley::LaunchType type = Volley::LaunchType::Receive;
        HitType hitType = HitType::Normal;
        float addedHeight = 0.0f;
    };

    Vec3 targetPos;
    bool _launched = false;
    float _launchElapsedTime = 0.0f;
    bool _touchedGroundFlag = false;
    bool _isSmash = false;
    bool _hitStop = false;
    Vec3 _smashVelocity;
    Volley::LaunchType _launchType = Volley::LaunchType::Receive;
    LaunchPtr _launchData;
    Handle<VolleyCharacter> _sender;
    Tween _shakeTween;
    Tween _glowTween;
    bool _slam = false;
    Side _currentSide = Side::None;
    Departure _departure;
    Handle<VolleyCharacter> _hitStopCharacter;
    HitType _hitStopType = HitType::Normal;
};

}  // namespace Volley
