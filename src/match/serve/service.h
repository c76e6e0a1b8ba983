#pragma once

#include "match/flight/launch_data.h"
#include "match/serve/service_settings.h"

namespace Volley {

class CharacterInput;

// Runs one side's serve: either a swipe at once, or a tap that tosses the ball and a swipe that hits it. Enabled from
// Init until the serve is decided.
class Service : public Component {
public:
    ServiceSettings _serviceSettings;
    Handle<CharacterInput> _input;
    Handle<Object> servePosition;

    Event<> OnServe;     // just before the ball is launched
    Event<> OnLaunchUp;  // a tap has started the toss

    ServiceSettings& Settings() { return _serviceSettings; }

    // With `shouldHaveDelay` the side first waits behind the low-connection marker.
    void Init(VolleyCharacter& servingPlayer, CourtSide& courtSide, bool isFirstService, bool shouldHaveDelay);

    void ForceServeInput() { OnServeInput(Vec3()); }
    // The short serve tutorial. The time-out stays off for the rest of the match.
    void SetTutorialMode(bool value);
    void SetTutorialAimTarget(Vec3 aimTarget) { _tutorialAimTarget = aimTarget; }
    // Calls the serve off, however far it has come.
    void ForceDisableService();

private:
    void OnFrame() override;

    Routine WaitForConnection();
    void ShowLowConnection(bool show) const;
    void AwaitServe();
    void ArmInput();
    void OnServeInput(Vec3 force);
    void ServeAtOnce(Vec3 force);
    void Toss();
    void OnTossed();
    void OnHitInput(Vec3 force);
    void WatchToss();
    void Restart();
    Vec3 HitPoint() const;
    void RepositionAndLaunch();
    void Launch();
    void ForgetServer();

    void CalculateServiceLaunch(Vec3 start, Vec3 swipeForce);
    Vec3 Target(Vec3 swipeForce, float minDepth) const;

    void CountDown();
    void OfferHelp();
    void ShowHelp(bool show) const;

    bool useTimingService = true;
    RoutineHandle _serveHelpCoroutine;
    RoutineHandle _connectionWait;
    Handle<VolleyCharacter> _servingPlayer;
    Vec3 _tutorialAimTarget;
    LaunchPtr _serviceLaunchData;
    Handle<CourtSide> _courtSide;
    bool _isAI = false;
    bool _isMainTutorial = false;
    bool _isServiceTutorial = false;
    bool _useTimeOut = true;
    float _sideSign = 1.0f;
    bool _launchUp = false;
    bool _hitInput = false;
    float _airTime = 0.0f;
    Timing _timing = Timing::Good;
    float _remainingTime = 10.0f;
    bool _timedOut = false;
};

}  // namespace Volley
