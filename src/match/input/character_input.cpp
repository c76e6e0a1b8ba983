/*
 * Holds what the finger's and the computer's input have in common: the player, the launch, the
 * script and the last force. An Init call prepares the next input, and ForceInput records it
 * before telling the subscribers.
 */
#include "match/input/character_input.h"

#include "match/court/court_side.h"
#include "match/player/volley_character.h"

namespace Volley {

void CharacterInput::OnCreate() { courtSide = Self().Get<CourtSide>(); }

void CharacterInput::Init(VolleyCharacter& character, const LaunchPtr& launchData) {
    _character = character;
    _launchData = launchData;
    _tapInput = true;
}

void CharacterInput::InitBlock(VolleyCharacter& character, const LaunchPtr& launchData) {
    // The qualified name keeps this from calling the override of a derived class, such as the one
    // in AIInput.
    CharacterInput::Init(character, launchData);
    _tapInput = false;
}

void CharacterInput::InitService(VolleyCharacter& character, float /*time*/, bool /*isFirstService*/) {
    _character = character;
}

void CharacterInput::SetScriptedInput(Vec3 input, Timing timing) {
    _scriptedInput = input;
    _scriptedTiming = timing;
    _scripted = true;
}

void CharacterInput::ForceInput(Vec3 force, bool isSwipe) {
    _tapInput = !isSwipe;
    _inputForce = force;
    OnInput.Raise(force);
}

void CharacterInput::ResetState() {
    OnInput.Clear();
    SetEnabled(false);
    _scripted = false;
}

}  // namespace Volley
