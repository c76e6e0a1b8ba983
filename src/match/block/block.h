#pragma once

#include "match/block/block_settings.h"
#include "match/flight/launch_data.h"

namespace Volley {

class BallHitDetection;
class CharacterInput;

// A front player's block: shadows the attack along the net while an opportunity is open, and jumps on a swipe.
// Enabled only from the jump until its hit window closes.
class Block : public Component {
public:
    Handle<VolleyCharacter> character;
    Handle<BallHitDetection> blockDetection;
    BlockSettings settings;

    Event<> OnBlockAttempt;
    Event<VolleyCharacter&, Vec3> OnBallBlock;      // the target's x is relative to the blocker
    Event<VolleyCharacter&, Vec3> OnBallDeflected;  // the target lies on the blocker's own half

    const BlockSettings& Settings() const { return settings; }
    bool IsOpportunityOpen() const { return _active; }

    void PrepareBlock(const LaunchPtr& launchData, CharacterInput& blockInput);
    void SetBlockTargets(Object& target1, Object& target2);
    void EndBlockOpportunity();

    // Doubles the next window, and leaves it to the tutorial to enable the input.
    void SetTutorial();

private:
    void OnCreate() override;
    void OnFrame() override;

    void OnInput();
    void StartBlock();
    void TakeOff();
    void RaiseHands();
    void OnDetectionHit();
    void OnDetectionEnded();

    void ShiftZone(float localX);
    float HalfSign() const;
    Vec3 CalculateTargetPosition(Vec3 ratio) const;
    bool IsOverpowered() const;
    Vec3 DeflectionTarget() const;

    Handle<CharacterInput> input;
    bool _active = false;
    Handle<CourtSide> _courtSide;
    bool _tutorialBlock = false;
    float _blockDirection = 0.0f;
    Vec3 _targetPosition;
};

}  // namespace Volley
