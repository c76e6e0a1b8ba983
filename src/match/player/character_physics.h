#pragma once

#include "engine/physics/contact.h"
#include "match/flight/launch_data.h"
#include "match/player/jump_settings.h"

namespace engine {
class Body;
}

namespace Volley {

// A player's jumps. The body is dynamic only between take-off and landing.
class CharacterPhysics : public Component, public ContactListener {
public:
    static constexpr std::string_view kGroundTag = "Ground";

    Handle<Body> rb;
    JumpSettings jumpSettings;

    Event<> OnEndMotion;

    Body& Rb() const;

    // Remembers the flight that TryJump is to meet.
    void InitJumpMotion(LaunchPtr launchData) { targetLaunchData = std::move(launchData); }
    // Prepares a jump that brings the hand, at `offset` from the feet, to the top of that flight, if there is one.
    bool TryJump(Vec3 offset);
    bool CanJump(Vec3 target) const;
    // Prepares a jump that peaks with the feet at this point.
    void InitJumpMotion(Vec3 highPoint);

    void StartMotion() { AddForce(_motionForce); }
    void AddForce(Vec3 force);  // a change of velocity
    void EndMotion();

private:
    void OnContactBegin(const Contact& contact) override { Touch(contact); }
    void OnContactStay(const Contact& contact) override { Touch(contact); }
    void Touch(const Contact& contact);

    LaunchPtr targetLaunchData;
    double _forceTime = 0.0;
    Vec3 _motionForce;
};

}  // namespace Volley
