/*
 * Takes a serve from the first input to the launched ball as a small state machine, driven by
 * input callbacks and OnFrame. Once the input is armed, a swipe goes through ServeAtOnce, while a
 * tap goes through Toss, OnTossed, OnHitInput and WatchToss. Both ways end in Launch, which runs
 * when the server raises OnBallHit. A human's flight is calculated at the swipe, an AI's only
 * inside Launch. A toss that is not hit in time goes back to the first state through Restart.
 */
#include "match/serve/service.h"

#include "match/ball/ball.h"
#include "match/character_hud/character_hud.h"
#include "match/court/court.h"
#include "match/court/court_side.h"
#include "match/hud/screen_hud.h"
#include "match/input/character_input.h"
#include "match/player/volley_character.h"
#include "match/referee/game_manager.h"
#include "match/timing/timing_feedback_manager.h"
#include "menus/navigation/ui_manager.h"

namespace Volley {

using VARNOKGameKit::GameManager;
using VARNOKGameKit::Screen_HUD;

namespace {

constexpr Vec3 kTimeOutSwipe{0.0f, 0.0f, 5.0f};
constexpr int kShortestConnectionWait = 2;  // whole seconds
constexpr int kLongestConnectionWait = 3;

Screen_HUD& Hud() { return Screen_HUD::Current(); }

}  // namespace

void Service::Init(VolleyCharacter& servingPlayer, CourtSide& courtSide, bool isFirstService, bool shouldHaveDelay) {
    _launchUp = _hitInput = _timedOut = false;
    SetEnabled(true);
    useTimingService = GameManager::TimedServiceEnabled();
    _courtSide = courtSide;
    _isAI = courtSide.isAI;
    _sideSign = courtSide.SideSign();
    _isMainTutorial = courtSide.IsTutorial();
    _servingPlayer = servingPlayer;
    _remainingTime = _serviceSettings.timeOutTime;

    servingPlayer.PrepareServe();
    servingPlayer.Self().SetPosition(servePosition->Position());
    // The sum is the end of the perfect window, counted from the toss: 0.1 + 0.6 = 0.7 seconds
    // with the defaults.
    _input->InitService(servingPlayer, _serviceSettings.servicePerfectWindow + _serviceSettings.servicePerfectTime,
                        isFirstService);
    if (shouldHaveDelay) {
        _connectionWait = StartRoutine(WaitForConnection());
    } else {
        AwaitServe();
    }
}

void Service::SetTutorialMode(bool value) {
    _isServiceTutorial = value;
    _useTimeOut = false;
}

void Service::ForceDisableService() {
    if (!_servingPlayer) return;
    ForgetServer();
    _connectionWait.Stop();
    // A stopped wait never reaches its own step that hides the marker, so it has to be hidden
    // here.
    ShowLowConnection(false);
    _serveHelpCoroutine.Stop();
    ShowHelp(false);
    _input->SetEnabled(false);
    SetEnabled(false);
    Hud().DisplayServiceTimer(false);
}

Routine Service::WaitForConnection() {
    ShowLowConnection(true);
    co_await Seconds(static_cast<float>(Random::Game().Int(kShortestConnectionWait, kLongestConnectionWait + 1)));
    ShowLowConnection(false);
    AwaitServe();
}

void Service::ShowLowConnection(bool show) const {
    for (const auto& player : _courtSide->Players()) {
        show ? player->HUD().SetLowConnection() : player->HUD().DisableLowConnection();
    }
}

void Service::AwaitServe() {
    ArmInput();
    if (!_isAI) _serveHelpCoroutine = After(Seconds(_serviceSettings.HelpDelay()), [this] { OfferHelp(); });
}

void Service::ArmInput() {
    // In the short tutorial the input stays off until OfferHelp turns it on together with the
    // help.
    if (!_isServiceTutorial) _input->SetEnabled(true);
    _input->OnInput.Resubscribe(this, &Service::OnServeInput);
}

// The short tutorial teaches the tap, so it drops swipes and stays subscribed for the next input.
// In the main tutorial even a tap serves at once, without a toss.
void Service::OnServeInput(Vec3 force) {
    const bool swipe = !_input->IsTapInput();
    if (swipe && _isServiceTutorial) return;
    ForgetServer();
    _input->OnInput.Unsubscribe(this, &Service::OnServeInput);

    if (swipe || _isMainTutorial) {
        ServeAtOnce(force);
    } else {
        Toss();
    }
}

void Service::ServeAtOnce(Vec3 force) {
    // There is no toss to grade; Good keeps an earlier serve's grade from choosing the bad or the
    // perfect height.
    _timing = Timing::Good;
    if (!_isAI) CalculateServiceLaunch(Ball::Instance()->Position(), force);
    ForceDisableService();
    // This must follow ForceDisableService, whose ForgetServer would remove the subscription again
    // and leave the ball unlaunched.
    _servingPlayer->OnBallHit.Subscribe(this, &Service::Launch);
    _servingPlayer->Serve(_serviceSettings.swipeLaunchUpForce);
}

void Service::Toss() {
    OnLaunchUp.Raise();
    _servingPlayer->TapServe(_serviceSettings.tapLaunchUpForce);
    _servingPlayer->OnLauchUp.Subscribe(this, &Service::OnTossed);
}

void Service::OnTossed() {
    _servingPlayer->OnLauchUp.Unsubscribe(this, &Service::OnTossed);
    _input->OnInput.Resubscribe(this, &Service::OnHitInput);
    _launchUp = true;
    // Air time counts from the server's release of the ball, not from the tap.
    _airTime = 0.0f;
}

// The swipe is graded and aimed now, but the hit itself waits: _hitInput tells WatchToss to strike
// once the ball has dropped far enough. Taps during the toss are ignored.
void Service::OnHitInput(Vec3 force) {
    if (_input->IsTapInput()) return;
    if (useTimingService) {
        _timing = _serviceSettings.GradeToss(_airTime);
        ShowHelp(false);
    }
    if (!_isAI) CalculateServiceLaunch(HitPoint(), force);
    _serveHelpCoroutine.Stop();
    _input->SetEnabled(false);
    Hud().DisplayServiceTimer(false);
    _input->OnInput.Unsubscribe(this, &Service::OnHitInput);
    _hitInput = true;
}

// A toss takes precedence over a time-out. If the clock runs out while the ball is in the air, the
// swipe is forced only after _launchUp is false again.
void Service::OnFrame() {
    if (_launchUp) {
        WatchToss();
    } else if (_timedOut) {
        return _input->ForceInput(kTimeOutSwipe, true);
    }
    if (!_isAI && _useTimeOut) CountDown();
}

// The height test comes first, so a swiped ball that is low enough in the very frame the air time
// ends is still hit. A swipe whose ball is still too high by then is lost with the toss.
void Service::WatchToss() {
    _airTime += Time::Delta();
    const float hitHeight =
        useTimingService ? _serviceSettings.serviceMinimumHeight : _serviceSettings.StartingHeight();
    if (_hitInput && Ball::Instance()->Position().y <= hitHeight) {
        ForgetServer();
        _servingPlayer->TapHit();
        _servingPlayer->OnBallHit.Subscribe(this, &Service::RepositionAndLaunch);
        _launchUp = _hitInput = false;
    } else if (_airTime >= _serviceSettings.AirTime()) {
        Restart();
    }
}

// Goes back to waiting for a first input. _remainingTime is left alone, so repeated tosses cannot
// stretch the time-out.
void Service::Restart() {
    _launchUp = _hitInput = false;
    ForgetServer();
    _input->OnInput.Unsubscribe(this, &Service::OnHitInput);
    _servingPlayer->PrepareServe();
    ArmInput();
    // The short tutorial's help, which first enabled the input, does not come a second time.
    _input->SetEnabled(true);
    if (_isAI) _input->ForceInput(Vec3(), true);
}

// The point over the ball's present ground position at the starting height: a ball at (1, 1.8, -7)
// gives (1, 2, -7) with the default of 2.
Vec3 Service::HitPoint() const { return Flat(Ball::Instance()->Position()) + kUp * _serviceSettings.StartingHeight(); }

// A human's flight was calculated from HitPoint, so the ball is put there before Launch; otherwise
// it would leave from a point that its trajectory does not start at.
void Service::RepositionAndLaunch() {
    Ball::Instance()->Self().SetPosition(HitPoint());
    Launch();
    if (!_isAI && useTimingService) TimingFeedbackManager::Instance()->Feedback(_timing, _servingPlayer->Position());
}

void Service::Launch() {
    Ball& ball = *Ball::Instance();
    // An AI's flight is calculated from where the ball is now, and must exist before
    // _serviceLaunchData is used below.
    if (_isAI) CalculateServiceLaunch(ball.Position(), _input->InputForce());
    ForgetServer();
    _input->OnInput.Unsubscribe(this, &Service::OnServeInput);
    _courtSide->PlaySuccessHaptic();
    OnServe.Raise();
    Log::Warning("Service {}", Time::Now());

    _serviceLaunchData->isPerfect = useTimingService && _timing == Timing::Perfect;
    const HitType hitType = _serviceLaunchData->isPerfect ? HitType::Smash : HitType::Normal;
    _servingPlayer->PlayHitFX(ball.Position(), ball.Position(), hitType);
    ball.Launch(*_servingPlayer, _serviceLaunchData, *_courtSide, LaunchType::Service, hitType, 0.0f);
    if (_isAI) ball.ShowTrajectory(_serviceLaunchData);
    _courtSide->ForcePlayerFocus();
    Hud().DisplayServiceTimer(false);
    ShowHelp(false);
    SetEnabled(false);
    _launchUp = false;
}

void Service::ForgetServer() {
    _servingPlayer->OnBallHit.UnsubscribeAll(this);
    _servingPlayer->OnLauchUp.UnsubscribeAll(this);
}

void Service::CalculateServiceLaunch(Vec3 start, Vec3 swipeForce) {
    // This draws a random number even if the grade then replaces the height. Moving it into a
    // branch would shift the later draws of Random::Game.
    float height = _serviceSettings.ServiceHeight();
    float minDepth = _serviceSettings.ServiceMinZ();
    if (useTimingService && !IsGood(_timing)) height = _serviceSettings.serviceBadHeight;
    if (useTimingService && _timing == Timing::Perfect) {
        height = _serviceSettings.servicePerfectHeight;
        minDepth = _serviceSettings.perfectServiceMinZ;
    }
    const Vec3 target = Target(swipeForce, minDepth);
    const float gravityFactor = _serviceSettings.GetSpeedModifier(_servingPlayer->ServeLevel(), IsGood(_timing));
    Ball& ball = *Ball::Instance();
    _serviceLaunchData = ball.CalculateLaunch(*_servingPlayer, *_courtSide, LaunchType::Service, start, target, height,
                                              _timing, gravityFactor);
    if (!_isAI) ball.ShowTrajectory(_serviceLaunchData);
    ball.SetTargetCirclePosition();
}

// The net is at z = 0, and -_sideSign puts the target on the other side of it. A human's input
// ratio runs from minDepth to the back of the court. An AI's swipe z is first divided by maxDepth:
// with depths 4 to 8, a z of 4 gives a share of 0.5 and lands at 6, not 4.
Vec3 Service::Target(Vec3 swipeForce, float minDepth) const {
    if (!_isAI) {
        const float x = _courtSide->CheckOutOfBoundsAndApplyProtection(swipeForce.x + Ball::Instance()->Position().x);
        return {x, 0.0f, -_sideSign * Lerp(minDepth, Court::Instance()->HalfSize().y, _input->InputRatio().z)};
    }
    if (_isMainTutorial) return _tutorialAimTarget;
    const float maxDepth = _serviceSettings.ServiceMaxZ();
    return {swipeForce.x, 0.0f, -_sideSign * Lerp(minDepth, maxDepth, swipeForce.z / maxDepth)};
}

// Touches the HUD only when the whole second changes, and shows seconds rounded up. Going from
// 5.01 to 4.99 changes 5 to 4, passes the default show limit of 5 and displays 5; the last second
// displays 1.
void Service::CountDown() {
    const int wholeSecondsBefore = static_cast<int>(_remainingTime);
    _remainingTime -= Time::Delta();
    if (_remainingTime <= 0.0f) {
        Hud().DisplayServiceTimer(false);
        _timedOut = true;
    } else if (const int wholeSeconds = static_cast<int>(_remainingTime); wholeSeconds != wholeSecondsBefore) {
        Hud().DisplayServiceTimer(_remainingTime <= _serviceSettings.timeOutTimeShowRemaining);
        Hud().SetServiceTimer(wholeSeconds + 1);
    }
}

void Service::OfferHelp() {
    ShowHelp(true);
    if (!_isServiceTutorial) return;
    Hud().SetServiceAnimatorLoop(false);
    _input->SetEnabled(true);
}

// The flag picks which help is shown or hidden, so it must not change while help is up, or the
// wrong one would be hidden.
void Service::ShowHelp(bool show) const {
    if (useTimingService) {
        UIManager::Instance()->DisplayNewServeTutorial(show);
    } else {
        UIManager::Instance()->DisplayServeTutorial(show);
    }
}

}  // namespace Volley
