/*
 * Turns a touch of the active player, or a block by either player, into a launch towards a target.
 * Attack and Smash run when the ball is hit, work out the target from the input and the timing
 * registered earlier, and hand the launch to EndPossession, which clears the side's input before
 * telling the listeners. Blocks interrupt a defence instead: they cancel it first and announce
 * their launch through AnnounceBlock. Both ways store the launch as the current one before OnSmash
 * is raised.
 */
#include "app/app.h"
#include "match/ball/ball.h"
#include "match/block/block.h"
#include "match/court/court.h"
#include "match/court/court_side.h"
#include "match/input/character_input.h"
#include "match/player/volley_character.h"
#include "match/referee/game_manager.h"
#include "match/timing/timing_feedback_manager.h"
#include "progression/leagues/difficulty_settings.h"

// The touches that send the ball over the net: attacks, smashes and blocks.
namespace Volley {
namespace {

// Just under half, so the deepest aim stays inside the end line: 7.92 on a court 16 long, where
// the line is at 8.
constexpr float kDeepestAim = 0.495f;     // of the court's length
constexpr float kLiftRange = 2.5f;        // a standing attack is lifted only this near the net
constexpr float kRightAtTheNet = 1.25f;   // from here a spike may go as steep or as far as it likes
constexpr float kLeastSpikeDepth = 0.6f;  // of its length, from farther back, so that it clears the net
constexpr float kSoftAttackDistance = 5.0f;

Ball& TheBall() { return *Ball::Instance(); }

void ShowHit(VolleyCharacter& player, const LaunchPtr& launch, HitType hitType) {
    TheBall().ShowTrajectory(launch);
    player.PlayHitFX(TheBall().Position(), player.HitTransform().Position(), hitType);
}

}  // namespace

float CourtSide::CheckOutOfBoundsAndApplyProtection(float xPosition) const {
    const float sideline = Court::Instance()->HalfSize().x;
    if (std::abs(xPosition) <= sideline) return xPosition;
    // The pull stops at the line and never goes inside it. With the sideline at 4 and a protection
    // of 1, an aim at 4.6 becomes 4, while 5.5 becomes 4.5 and is still out.
    return std::copysign(std::max(std::abs(xPosition) - PassSettings().outOfBoundsProtectionValue, sideline),
                         xPosition);
}

// The swipe moves the aim sideways from the ball, and its ratio picks the depth: between a minimum
// of 3 and 7.92, a ratio of 0.5 gives 5.46. The sign is turned round because the target is on the
// other half. A badly timed swipe gets no sideline protection.
Vec3 CourtSide::CalculateAttackTargetPosition(Vec3 swipeForce) const {
    const float x = swipeForce.x + TheBall().Position().x;
    const float depth =
        Lerp(passSettings.SpikeMinZ(), kDeepestAim * Court::Instance()->Size().y, Input().InputRatio().z);
    return {TimingFeedbackManager::IsGoodTiming() ? CheckOutOfBoundsAndApplyProtection(x) : x, 0.0f,
            -SideSign() * depth};
}

float CourtSide::GetElevation(float maxHeight) const {
    // With a limit of 2.5 and a bonus of 0.5, a ball at 2.2 is lifted by 0.3, one at 1.8 by the
    // full 0.5, and one at 2.8 not at all.
    return std::clamp(maxHeight - TheBall().Position().y, 0.0f, passSettings.goodTimingBonusHeight);
}

Vec3 CourtSide::Aim() const {
    const Vec3 force = Input().InputForce();
    if (!isAI) return CalculateAttackTargetPosition(force);
    // The computer's force is already a place on the court, x as it stands and z as a depth, so
    // the ball's position is not added.
    return {force.x, 0.0f, -SideSign() * std::max(force.z, PassSettings().SpikeMinZ())};
}

Vec3 CourtSide::AtLeastAsDeep(Vec3 target, float z) const {
    // Depths are compared without their signs, since z usually belongs to a point on this half and
    // the target to the other.
    return {target.x, target.y, -SideSign() * std::max(std::abs(z), std::abs(target.z))};
}

void CourtSide::Attack(VolleyCharacter& player) {
    PlaySuccessHaptic();
    const bool good = GameManager::TimingEnabled() && TimingFeedbackManager::IsGoodTiming();
    const float height = good ? passSettings.goodTimingAttackHeight : passSettings.AttackHeight();
    // A well-timed attack lands at least as far beyond the net as the hitter stands behind it:
    // from 6 back, an aim 3 deep becomes 6.
    const Vec3 target = good ? AtLeastAsDeep(Aim(), player.Position().z) : Aim();
    const bool lifted = good && std::abs(TheBall().Position().z) < kLiftRange;
    const float lift = lifted ? GetElevation(passSettings.goodTimingMaxBonusHeight) : 0.0f;
    // Digging and bad timing both lower the factor, so the same strength gives a slower ball.
    const float gravityFactor = PassSettings().GetSpeedModifier(player.StrengthLevel(), good, player.IsDigging());
    const LaunchPtr launch = TheBall().Launch(player, *this, target, height, LaunchType::Attack, lift, gravityFactor);
    ShowHit(player, launch, good ? HitType::Smash : launch->GetHitType());
    EndPossession(launch);
}

void CourtSide::Smash(VolleyCharacter& player) {
    PlaySuccessHaptic();
    // The depth is measured from the ball here, not from the player as in Attack.
    const Vec3 target = AtLeastAsDeep(Aim(), TheBall().Position().z);
    const bool allowed = !isAI || !GameManager::Instance()->GetDifficulty().DoSpike();
    EndPossession(allowed && CanSpikeStraight(player, target) ? SpikeStraight(player, target)
                                                              : SmashOnAnArc(player, target));
}

bool CourtSide::CanSpikeStraight(const VolleyCharacter& player, Vec3 target) const {
    const Vec3 ball = TheBall().Position();
    // The length is taken along the ground, from below the ball to the target. A ball close enough
    // to the net is exempt from the limit.
    const bool tooLong = glm::distance(Flat(ball), target) > PassSettings().Spike().spikeDistanceThreshold &&
                         std::abs(ball.z) >= kRightAtTheNet;
    return TimingFeedbackManager::IsGoodTiming() && !tooLong &&
           std::abs(player.Position().z) <= passSettings.Spike().maxDistanceFromNetToSpike;
}

LaunchPtr CourtSide::SpikeStraight(VolleyCharacter& player, Vec3 target) {
    const Vec3 ball = TheBall().Position();
    // The distance includes the ball's height. From (0, 3, -4) to (0, 0, 4) it is about 8.54, so
    // the least depth is about 5.13 and the target moves there from 4. The cap at half the court's
    // length keeps the push from sending it past the end line.
    const float leastDepth = kLeastSpikeDepth * glm::distance(ball, target);
    if (std::abs(target.z) < leastDepth && std::abs(ball.z) >= kRightAtTheNet) {
        target.z = -SideSign() * std::min(leastDepth, Court::Instance()->HalfSize().y);
    }
    const LaunchPtr launch =
        TheBall().Smash(player, target, *this, PassSettings().GetSpikePower(player.StrengthLevel()),
                        GetElevation(passSettings.goodTimingMaxSmashHeight));
    launch->isSmash = true;
    return launch;
}

LaunchPtr CourtSide::SmashOnAnArc(VolleyCharacter& player, Vec3 target) {
    Ball& ball = TheBall();
    const bool soft =
        !TimingFeedbackManager::IsGoodTiming() && glm::distance(ball.Position(), target) > kSoftAttackDistance;
    // Not being soft stands in for good timing, so a badly timed smash at a near target still
    // flies at full power.
    const float gravityFactor = PassSettings().GetSpeedModifier(player.StrengthLevel(), !soft, player.IsDigging());
    if (soft) {
        // The apex is set relative to the ball, so it lies above the point of contact by the added
        // height if that is positive.
        const float height = ball.Position().y + passSettings.Spike().farBadTimingAdditionalHeight;
        const LaunchPtr lob = ball.Launch(player, *this, target, height, LaunchType::Attack, 0.0f, gravityFactor);
        ShowHit(player, lob, lob->GetHitType());
        return lob;
    }
    ball.HitStop(player, HitType::Smash);
    const LaunchPtr launch = ball.Launch(player, *this, target, 0.0f, LaunchType::Smash, HitType::Smash, gravityFactor);
    launch->isSmash = true;
    ball.ShowTrajectory(launch);
    return launch;
}

// The active player must still be the one who hit, because its touch handlers are removed and the
// timing word is shown at its place. Listeners of OnSmash run last and find the input off and the
// totals updated.
void CourtSide::EndPossession(const LaunchPtr& launch) {
    Input().OnInput.Unsubscribe(this, &CourtSide::Input_Attack);
    ForgetTouches(ActivePlayer());
    PlayersGoBackToTheirPositions();
    ForcePlayerFocus();
    Input().SetEnabled(false);
    ShowTimingWord();
    _currentLaunchData = launch;
    _totalPassCount += _passCount;
    ++_totalReceiveCount;
    OnSmash.Raise(launch);
}

void CourtSide::StartBlockOpportunity(Object& target1, Object& target2, const LaunchPtr& launchData) {
    if (!GameManager::BlockEnabled() || _isTutorial) return;
    // The front player is the one who blocks, and it shares the side's input with the defence.
    _players[0]->Block().PrepareBlock(launchData, Input());
    _players[0]->Block().SetBlockTargets(target1, target2);
}

void CourtSide::UpdateBlockTargets(Object& target1, Object& target2) {
    Block& block = _players[0]->Block();
    // The targets' mean depth counts, so players at 1 and 3 from the net on the same half give 2.
    const float depth = std::abs(0.5f * (target1.Position().z + target2.Position().z));
    if (depth > block.Settings().OpponentDistanceFromNet()) return EndBlockOpportunity();
    block.SetBlockTargets(target1, target2);
}

void CourtSide::EndBlockOpportunity() { _players[0]->Block().EndBlockOpportunity(); }

void CourtSide::CounterBlock(VolleyCharacter& player, Vec3 target) {
    // The defence against the attack may still be waiting to open, so it is cancelled before the
    // ball gets a new flight.
    StopDefending();
    PlaySuccessHaptic();
    const BlockSettings& settings = player.Block().Settings();
    // The target's x is relative to the blocker, so 0.5 from a player at x = 2 aims at 2.5.
    const Vec3 aim = target + kRight * player.Position().x;
    LaunchPtr launch;
    // Below the threshold, or with the extra stat effects off, the counter is an ordinary launch
    // with an unchanged gravity factor.
    if (App::Instance()->StatsAdditionalEffectsEnabled && player.BlockLevel() >= settings.BlockSpikeStatThreshold()) {
        launch = TheBall().Counter(player, aim, *this, settings.GetBlockSpikePower(player.BlockLevel()));
    } else {
        TheBall().BlockHitStop(player);
        launch = TheBall().Launch(player, *this, aim, 0.0f, LaunchType::Block, 0.0f, 1.0f);
    }
    ForcePlayerFocus();
    PlayersGoBackToTheirPositions();
    AnnounceBlock(launch);
}

// It is launched in the attackers' name: the blocker's side defends it, and wins the point if it goes out.
void CourtSide::PartialBlock(VolleyCharacter& player, Vec3 target) {
    StopDefending();
    PlaySuccessHaptic();
    Ball& ball = TheBall();
    ball.BlockHitStop(player);
    // The deflection rises from where the ball was blocked, not to a fixed height.
    const float height = ball.Position().y + player.Block().Settings().DeflectAddedHeight();
    AnnounceBlock(ball.Launch(player, *ball.LaunchData()->originSide, target, height, LaunchType::Block, 0.0f, 1.0f));
}

void CourtSide::AnnounceBlock(const LaunchPtr& launch) {
    // A straight counter has drawn its own line.
    if (!launch->smashTrajectory) TheBall().ShowTrajectory(launch);
    TimingFeedbackManager::Instance()->BlockFeedback(TheBall().Position());
    _currentLaunchData = launch;
    OnSmash.Raise(launch);
}

}  // namespace Volley
