/*
 * Runs a block from the open opportunity through the jump to the contact with the ball.
 * PrepareBlock starts listening for input; an accepted swipe fixes the target, starts the jump and
 * closes the opportunity. Two animation events then take over in turn: the first launches the
 * body, the second opens the hit window. A hit is announced as a full block or a deflection, and
 * the window's end disables the component.
 */
#include "match/block/block.h"

#include "app/app.h"
#include "kit/character/character_model.h"
#include "match/ball/ball.h"
#include "match/court/court.h"
#include "match/court/court_side.h"
#include "match/input/character_input.h"
#include "match/player/auto_movement.h"
#include "match/player/ball_hit_detection.h"
#include "match/player/character_physics.h"
#include "match/player/volley_character.h"
#include "match/referee/game_manager.h"

namespace Volley {
namespace {

constexpr float kTutorialWindowModifier = 2.0f;
constexpr float kLeanRange = 1.5f;  // the ball's distance from the net
constexpr float kLeanPerFrame = 0.2f;
constexpr float kLeastDeflectionDepth = 0.5f;

float Scatter(float reach) { return Random::Game().Range(-reach, reach); }

}  // namespace

void Block::OnCreate() { _courtSide = Self().GetInParents<CourtSide>(); }

void Block::PrepareBlock(const LaunchPtr& launchData, CharacterInput& blockInput) {
    // An exhausted player gets no opportunity, and while _active is false SetBlockTargets and
    // EndBlockOpportunity do nothing.
    if (character->Exhausted) return;
    _active = true;
    input = blockInput;
    blockInput.OnInput.Resubscribe(this, &Block::OnInput);
    blockInput.InitBlock(*character, launchData);
    if (!_tutorialBlock) blockInput.SetEnabled(true);
}

void Block::SetBlockTargets(Object& target1, Object& target2) {
    // The signed distance keeps the blocker on its own half: 1.5 becomes -1.5 when it stands at
    // negative z.
    if (_active) character->MoveBetweenTargets({target1, target2}, HalfSign() * settings._distanceFromNet);
}

void Block::EndBlockOpportunity() {
    if (!_active) return;
    if (!character->IsDefending()) character->GoToDefendingPosition();
    input->OnInput.Unsubscribe(this, &Block::OnInput);
    input->SetEnabled(false);
    _tutorialBlock = false;
    _active = false;
}

void Block::SetTutorial() {
    _tutorialBlock = true;
    blockDetection->SetDetectionTimeModifier(kTutorialWindowModifier);
}

void Block::OnInput() {
    if (input->IsTapInput() || std::abs(Self().Position().z) > settings._maxDistanceFromNetToAttemptBlock) return;
    // StartBlock comes first because it reads the swipe's ratio and the tutorial flag, before
    // EndBlockOpportunity disables the input and clears that flag.
    StartBlock();
    EndBlockOpportunity();
    character->Movement().Stop();
    character->GoToDefendingPosition();
}

void Block::StartBlock() {
    OnBlockAttempt.Raise();
    character->Movement().Stop();
    character->Model().JumpBlock();
    character->Model().Block();
    // Lean and zone start centred, so nothing carries over from the previous jump.
    _blockDirection = 0.0f;
    ShiftZone(0.0f);
    SetEnabled(true);
    character->SetAirBorne(true);
    character->Model().OnAnimationEvent.Resubscribe(this, &Block::TakeOff);
    character->Physics().InitJumpMotion(Flat(Self().Position()) + kUp * settings._height);
    if (!_tutorialBlock)
        blockDetection->SetDetectionTimeModifier(settings.GetBlockWindowModifier(character->BlockLevel()));
    _targetPosition = CalculateTargetPosition(input->InputRatio());
}

// Answers the first animation event of the jump, then hands the same event over to RaiseHands for
// the next one.
void Block::TakeOff() {
    character->Model().OnAnimationEvent.Unsubscribe(this, &Block::TakeOff);
    character->Model().OnAnimationEvent.Resubscribe(this, &Block::RaiseHands);
    character->Physics().StartMotion();
    character->PrepareToLand();
}

void Block::RaiseHands() {
    character->Model().OnAnimationEvent.Unsubscribe(this, &Block::RaiseHands);
    blockDetection->StartHit();
    blockDetection->OnHit.Resubscribe(this, &Block::OnDetectionHit);
    blockDetection->OnDetectionEnded.Resubscribe(this, &Block::OnDetectionEnded);
    character->SetHitDetection(*blockDetection);
    // Reset only after StartHit, so the window opens under the modifier chosen before the jump.
    blockDetection->SetDetectionTimeModifier(1.0f);
}

// Leans the arms and the zone towards a ball that is near the net.
void Block::OnFrame() {
    const Vec3 ball = Ball::Instance()->Position();
    if (std::abs(ball.z) > kLeanRange || !App::Instance()->ImprovedBlock) return;
    // With a side sign of -1, a ball 0.75 towards positive x gives 0.75 / 1.5 = 0.5. The zone
    // moves to 0.25 at once, while the arms ease a fifth of the way, from 0 to 0.1.
    const float toTheRight = -_courtSide->SideSign() * (ball.x - Self().Position().x) / settings._maxSideReach;
    _blockDirection = Lerp(_blockDirection, toTheRight, kLeanPerFrame);
    ShiftZone(settings._maxDetectionOffset * std::clamp(toTheRight, -1.0f, 1.0f));
    character->Model().SetBlockDirection(_blockDirection);
}

void Block::OnDetectionHit() {
    blockDetection->StopHit();
    if (IsOverpowered()) {
        OnBallDeflected.Raise(*character, DeflectionTarget());
    } else {
        OnBallBlock.Raise(*character, _targetPosition);
    }
}

void Block::OnDetectionEnded() {
    blockDetection->OnDetectionEnded.Unsubscribe(this, &Block::OnDetectionEnded);
    SetEnabled(false);
    _active = false;
}

void Block::ShiftZone(float localX) {
    const Vec3 place = blockDetection->Self().LocalPosition();
    blockDetection->Self().SetLocalPosition({localX, place.y, place.z});
}

float Block::HalfSign() const { return Self().Position().z >= 0.0f ? 1.0f : -1.0f; }

// Scales the swipe to a spot across the net and caps its length without changing its direction.
// With the defaults, a ratio of 1 in x and z gives 4 across and 4.4 deep, about 5.9 long, which
// shrinks to roughly 2.7 and 3.0.
Vec3 Block::CalculateTargetPosition(Vec3 ratio) const {
    if (ratio == Vec3()) ratio.x = static_cast<float>(Random::Game().Int(-1, 1));
    const float overTheNet = Self().Position().z <= 0.0f ? 1.0f : -1.0f;
    const float depth = settings._minZDistance + ratio.z * settings._maxZDistance;
    const Vec3 target(ratio.x * settings._maxXDistance, 0.0f, depth * overTheNet);
    return glm::length(target) > settings._maxTotalDistance ? Normalized(target) * settings._maxTotalDistance : target;
}

// A random draw. Anything but a spike is hit with half the attacker's power.
bool Block::IsOverpowered() const {
    if (!VARNOKGameKit::GameManager::MetaEnabled()) return false;
    const Ball& ball = *Ball::Instance();
    // A strength of 30 counts as 15 on anything but a smash. Against a block level of 5 the gap is
    // 10, the full block chance is 0.75, and a draw above that deflects the ball.
    const int strength = ball.LaunchData()->originPlayer->StrengthLevel();
    const int power = ball.LaunchType() == LaunchType::Smash ? strength : RoundToInt(0.5 * strength);
    return Random::Game().Value() > settings.GetFullBlockChance(power - character->BlockLevel());
}

Vec3 Block::DeflectionTarget() const {
    const Vec2 half = Court::Instance()->HalfSize();
    Vec3 target = Flat(Self().Position());
    if (settings.IsDeflectAimedTowardsPartner(character->BlockLevel())) {
        target = Flat(_courtSide->GetPartner(*character).Position());
        const float sign = target.z > 0.0f ? 1.0f : -1.0f;
        // Scatter works on the distance from the net, and the clamp keeps the target off the net
        // and on the partner's half: a partner at z = -1 with a scatter of -0.8 gives 0.2, raised
        // to 0.5, so z = -0.5.
        const float depth = std::abs(target.z) + Scatter(settings._deflectZRange.x);
        target.z = sign * std::clamp(depth, kLeastDeflectionDepth, half.y);
    } else {
        target.z = HalfSign() * Random::Game().Range(settings._deflectZRange.x, settings._deflectZRange.y);
    }
    target.x = std::clamp(target.x + Scatter(settings._deflectXMaxDistance), -half.x, half.x);
    return target;
}

}  // namespace Volley
