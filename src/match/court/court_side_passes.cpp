/*
 * Starts the player's clip when an input comes and plays the touch later, when the ball is hit.
 * The Input_ methods register the timing and leave a handler with AwaitTouch; Pass then reads that
 * timing and either attacks, plays a reception or plays the set. Each launch it makes prepares the
 * next player and hooks up the next input, so the possession moves on by itself until an attack
 * ends it. Pass makes the teammate active before launching, and the methods that choose targets
 * depend on that.
 */
#include "match/ball/ball.h"
#include "match/court/court.h"
#include "match/court/court_side.h"
#include "match/input/character_input.h"
#include "match/player/volley_character.h"
#include "match/timing/timing_feedback_manager.h"

// What a side's inputs start, and the touches that keep the ball on its own half.
namespace Volley {
namespace {

// Keeps the direction and caps the length: (3, 0, 4) limited to 2.5 becomes (1.5, 0, 2).
Vec3 Shortened(Vec3 vector, float maxLength) { return Normalized(vector) * std::min(glm::length(vector), maxLength); }

}  // namespace

void CourtSide::Input_Receive(Vec3 /*force*/) {
    if (PassSettings().MustDig(TouchDistance())) {
        Player_Dig(ActivePlayer(), TouchDistance());
    } else {
        ActivePlayer().Receive();
    }
    // Timing is judged at the input, not at the touch, which reads the result later.
    TimingFeedbackManager::RegisterTiming();
    AwaitTouch(&CourtSide::Pass);
}

void CourtSide::Input_Pass(Vec3 /*force*/) {
    VolleyCharacter& player = ActivePlayer();
    // The distance is kept from before the player is sent on to the landing point, so the move
    // cannot change which dig is chosen.
    if (const float distance = TouchDistance(); PassSettings().MustDig(distance)) {
        player.MoveToPosition(_currentLaunchData->endPosition, false, VolleyCharacter::kAmpleTime, true);
        Player_Dig(player, distance);
    } else if (Input().IsTapInput()) {
        player.Pass();
    } else {
        player.Attack(Ball::Instance()->Position());
    }
    TimingFeedbackManager::RegisterTiming();
    // Taps and swipes wait for the same handler; Pass itself turns a swipe into an attack.
    AwaitTouch(&CourtSide::Pass);
}

void CourtSide::Input_Attack(Vec3 /*force*/) {
    TimingFeedbackManager::RegisterTiming();
    VolleyCharacter& player = ActivePlayer();
    // A player who cannot attack from a jump falls through to a standing attack with its own
    // handler.
    if (player.JumpAttack()) {
        player.Smash();
        return AwaitTouch(&CourtSide::Smash);
    }
    AwaitTouch(&CourtSide::Attack);
    const Vec3 ball = Ball::Instance()->Position();
    // A ball within reach of the hand is struck normally, even if the player is still far from its
    // target.
    const bool atHand = glm::distance(ball, player.HitTransform().Position()) <= player.HitRadius();
    if (PassSettings().MustDig(TouchDistance()) && !atHand) {
        Player_Dig(player, TouchDistance());
    } else {
        player.Attack(ball);
    }
}

float CourtSide::TouchDistance() const {
    // This is the way the player still has to go, so it shrinks as the player runs and a later
    // input is less likely to need a dig.
    return glm::distance(ActivePlayer().Position(), ActivePlayer().TargetPosition());
}

void CourtSide::Player_Dig(VolleyCharacter& player, float distance) const {
    // With a travel limit of 2 and a low dig distance of 1.5, a ball 4 away counts as 2 and calls
    // for a low dig. A limit at or below the low dig distance rules low digs out.
    const bool far = std::min(distance, passSettings.DigMaxTravelDistance()) > PassSettings().LowDigDistance();
    far&& player.CanDig ? player.LowDig() : player.HighDig();
}

void CourtSide::AwaitTouch(TouchHandler handler) {
    // Removing the earlier handler first means that a second input replaces the awaited touch
    // instead of adding another.
    ForgetTouches(ActivePlayer());
    ActivePlayer().OnBallHit.Subscribe(this, handler);
}

void CourtSide::ForgetTouches(VolleyCharacter& player) { player.OnBallHit.UnsubscribeAll(this); }

void CourtSide::ShowTimingWord() const {
    if (!isAI) TimingFeedbackManager::Feedback(ActivePlayer().Position());
}

void CourtSide::Pass(VolleyCharacter& player) {
    Input().OnInput.Unsubscribe(this, &CourtSide::Input_Receive);
    Input().OnInput.Unsubscribe(this, &CourtSide::Input_Pass);
    ForgetTouches(player);
    // An attack leaves before the active player changes, because EndPossession cleans up after the
    // active player.
    if (!Input().IsTapInput()) return Attack(player);

    // The word appears at the active player's place, so it is shown while that is still the
    // hitter.
    ShowTimingWord();
    _activePlayerIndex = NextPlayerIndex();
    ChangePlayerFocus();
    ++_passCount;
    PlaySimpleHaptic();
    Ball& ball = *Ball::Instance();
    ball.HideTrajectory();
    player.PlayHitFX(ball.Position(), player.HitTransform().Position(), HitType::Normal);
    const bool good = TimingFeedbackManager::IsGoodTiming();
    // The count already includes this touch: with numberOfPasses at 2 the first is a reception and
    // the second the set, and with 1 the first is already the set.
    _currentLaunchData = _passCount < numberOfPasses ? PlayReception(player, ActivePlayer(), good)
                                                     : PlaySet(player, ActivePlayer(), good);
}

LaunchPtr CourtSide::PlayReception(VolleyCharacter& hitter, VolleyCharacter& teammate, bool goodTiming) {
    // An exhausted teammate gets a well-timed ball right where it stands and need not run.
    const Vec3 target = teammate.Exhausted && goodTiming
                            ? Flat(teammate.Position())
                            : CalculateReceiveRandomPosition(hitter.Position(), goodTiming);
    const LaunchPtr launch = Ball::Instance()->Launch(hitter, *this, target, PassSettings().ReceiveHeight(),
                                                      LaunchType::Receive, 0.0f, 1.0f);
    teammate.PrepareToPass();
    const Vec3 passPosition = PassSettings().GetPassPosition(launch->startPosition, launch->endPosition);
    OnPreparingToReceive.Raise(teammate, launch, goodTiming ? passSettings.passPositionningOffset : Vec3());
    Input().Init(teammate, launch);
    teammate.MoveToPosition(passPosition, false, launch->timeToTarget, true);
    if (_isTutorial) {
        // Guided play does not subscribe the normal input here; the pause takes its place.
        PauseBefore(*launch, kPauseLead, &CourtSide::Tutorial_Pass);
    } else {
        Input().OnInput.Resubscribe(this, &CourtSide::Input_Pass);
    }
    OnReceive.Raise(hitter, teammate, launch);
    // If the next touch is the set, the player after the setter is sent to the net now, during the
    // reception's flight. After a bad reception nobody is sent ahead.
    if (numberOfPasses == _passCount + 1 && goodTiming) PrepareToSpike(*_players[NextPlayerIndex()], passPosition);
    return launch;
}

LaunchPtr CourtSide::PlaySet(VolleyCharacter& hitter, VolleyCharacter& teammate, bool goodTiming) {
    const Vec3 place = Flat(teammate.Position());
    const Vec3 target = teammate.Exhausted && goodTiming ? place : CalculatePassRandomPosition(place, goodTiming);
    const LaunchPtr launch =
        Ball::Instance()->Launch(hitter, *this, target, PassSettings().PassHeight(), LaunchType::Pass, 0.0f, 1.0f);
    const bool jumping = teammate.TryPrepareToJump(launch);
    OnPreparingToReceive.Raise(teammate, launch, passSettings.attackTimingOffset);
    if (!_isTutorial) {
        Input().OnInput.Resubscribe(this, &CourtSide::Input_Attack);
    } else {
        // A jump brings the pause forward; a set that turns out not to be jumped for still gets one.
        PauseBefore(*launch, kPauseLead, &CourtSide::Tutorial_Attack);
    }
    if (jumping) {
        // A handler left from an earlier set would still hold that set's launch, so it goes first.
        teammate.OnJump.UnsubscribeAll(this);
        teammate.OnJump.Subscribe(this, [this, launch] {
            OnPreparingToSmash.Raise(ActivePlayer(), launch);
            if (_isTutorial) PauseBefore(*launch, kSpikePauseLead, &CourtSide::Tutorial_Attack);
        });
    }
    Input().Init(teammate, launch);
    return launch;
}

Vec3 CourtSide::CalculateReceiveRandomPosition(Vec3 originPosition, bool goodTiming) const {
    const float halfWidth = Court::Instance()->HalfSize().x;
    // The active player is already the teammate, so a good reception goes to its half of the
    // width; one standing at x = 0 counts as on the positive side.
    const float teammatesEdge = ActivePlayer().Position().x < 0.0f ? -halfWidth : halfWidth;
    const float x = Draw(goodTiming ? Vec2(0.0f, teammatesEdge) : Vec2(-halfWidth, halfWidth));
    const float depth = goodTiming ? PassSettings().ReceiveZ() : PassSettings().BadReceiveZ();
    const Vec3 aim(x, 0.0f, depth * SideSign());
    // From (0, 0, -7) an aim at (3, 0, -2) is about 5.83 away; a limit of 5 shortens it to about
    // (2.57, 0, -2.71). A reception from deep may thus fall short of its drawn depth.
    return Flat(originPosition + Shortened(aim - originPosition, PassSettings().receiveMaxDistance));
}

Vec3 CourtSide::CalculatePassRandomPosition(Vec3 targetPosition, bool goodTiming) const {
    const BallPassRanges& ranges = PassSettings();
    if (goodTiming) {
        const Vec2 scatter = ranges.passMaxDistanceFromTarget;
        return targetPosition + Vec3{Draw({-scatter.x, scatter.x}), 0.0f, Draw({-scatter.y, scatter.y})};
    }
    float sideways = ranges.BadPassXDistance();
    if (Random::Game().Chance(0.5f)) sideways = -sideways;
    // With the sideline at 4, a target at x = 2.5 and a miss of 3 would land at 5.5, so the miss
    // turns the other way and lands at -0.5.
    if (std::abs(targetPosition.x + sideways) > Court::Instance()->HalfSize().x) sideways = -sideways;
    // Taking the target's z away makes the drawn depth count from the net, unless the length limit
    // then shortens the miss.
    const Vec3 miss(sideways, 0.0f, ranges.BadPassZ() * SideSign() - targetPosition.z);
    return targetPosition + Shortened(miss, ranges.badPassMaxDistanceFromTarget);
}

void CourtSide::PrepareToSpike(VolleyCharacter& player, Vec3 passPosition) const {
    // The spiker is placed towards the middle from the setter: for a pass at x = 2 and a distance
    // of 1.5 it waits at x = 0.5, and a pass on the centre line sends it to negative x.
    const float inwards = PassSettings().Spike().TeammateSpikeDistance() * (passPosition.x >= 0.0f ? -1.0f : 1.0f);
    player.PrepareToJump({passPosition.x + inwards, 0.0f, PassSettings().Spike().NetSpikeDistance() * SideSign()});
}

}  // namespace Volley
