#pragma once

#include "kit/prelude.h"

namespace engine {
class ParticleEmitter;
}

namespace Volley {

// The ball's three trails, of which one plays at a time.
class BallTrail : public Component {
public:
    Handle<ParticleEmitter> FX_regularTrail;
    Handle<ParticleEmitter> FX_attackrail;
    Handle<ParticleEmitter> FX_smashTrail;

    void SetNormal() { PlayOnly(FX_regularTrail); }
    void SetAttack() { PlayOnly(FX_attackrail); }
    void SetSmash() { PlayOnly(FX_smashTrail); }
    void Stop() { PlayOnly({}); }  // what is in the air fades by itself
    void Clear();

private:
    void PlayOnly(Handle<ParticleEmitter> chosen);
};

}  // namespace Volley
