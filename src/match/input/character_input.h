#pragma once

#include "match/flight/launch_data.h"

namespace Volley {

// A side's source of taps and swipes: a finger or the computer. It acts only while it is enabled, and whoever waits
// for an input enables it.
class CharacterInput : public Component {
public:
    // With the force: x to the side, z into the other half. The accessors are up to date by then.
    Event<Vec3> OnInput;

    Vec3 InputForce() const { return _inputForce; }
    Vec3 InputRatio() const { return _inputRatio; }  // x in -1..1 and z in 0..1
    bool IsTapInput() const { return _tapInput; }
    // The computer then plays every ball that it can, well timed.
    void SetForcedGoodTiming(bool forced) { forcedGoodTiming = forced; }

    // What the next input is about.
    virtual void Init(VolleyCharacter& character, const LaunchPtr& launchData);
    virtual void InitBlock(VolleyCharacter& character, const LaunchPtr& launchData);
    virtual void InitService(VolleyCharacter& character, float time, bool isFirstService);

    // For the computer: the aim of its next press, or with Timing::Miss none at all.
    virtual void SetScriptedInput(Vec3 input, Timing timing);
    virtual void SetChance(float /*chance*/) {}
    virtual Vec3 CalculateAttackPosition() { return {}; }

    void ForceInput(Vec3 force, bool isSwipe);
    // Drops every subscriber and the script, and disables it.
    virtual void ResetState();

protected:
    void OnCreate() override;

    Handle<CourtSide> courtSide;
    Handle<VolleyCharacter> _character;
    Vec3 _inputForce;
    Vec3 _inputRatio;
    LaunchPtr _launchData;
    bool forcedGoodTiming = false;
    bool _scripted = false;
    Vec3 _scriptedInput;
    Timing _scriptedTiming = Timing::Perfect;
    bool _tapInput = true;
};

}  // namespace Volley
