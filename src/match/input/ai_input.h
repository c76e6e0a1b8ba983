#pragma once

#include "match/court/spike_settings.h"
#include "match/input/character_input.h"

namespace Volley {

struct DifficultySettings;

// The computer's finger. For each ball it decides whether to play it, when to press against the timing ring, and
// where to aim. Each Init ends in one press at the most.
class AIInput : public CharacterInput {
public:
    SpikeSettings _spikeSettings;

    void Init(VolleyCharacter& character, const LaunchPtr& launchData) override;
    void InitBlock(VolleyCharacter& character, const LaunchPtr& launchData) override;
    void InitService(VolleyCharacter& character, float time, bool isFirstService) override;
    void SetScriptedInput(Vec3 input, Timing timing) override;
    void SetChance(float chance) override { _canInput = Random::Game().Chance(chance); }
    void ResetState() override;

    // x from the centre line, z from the net.
    Vec3 CalculateAttackPosition() override;
    void BlockAttempt();

private:
    void OnFrame() override;

    static const DifficultySettings& Difficulty();
    void DoInput(bool aim);

    bool LetsItGo() const;
    float DrawInputTiming() const;
    float CatchChance() const;
    bool AttacksEarly() const;
    void AwaitTiming();

    void CountDownToBlock();
    void TossServe();
    void CountDownToServe();

    float SidewaysAim();
    Vec3 CornerAim() const;

    bool _canInput = true;
    bool _wellTimedBlock = false;
    int _oobCount = 0;
    int _decay = 0;
    float _elapsedTime = 0.0f;
    int _blockCount = 0;
    float _blockTime = 0.0f;
    float _serviceTime = 0.0f;
    float _inputTiming = 0.0f;  // it presses when the ring's perfect moment is no more than this far off
    void (AIInput::*InputAction)() = nullptr;
    RoutineHandle _serveWait;
};

}  // namespace Volley
