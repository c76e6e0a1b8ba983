/*
 * Plays the chosen emitter and stops the other trails, while Clear wipes them all; Stop passes an
 * empty handle, choosing none.
 */
#include "match/ball/ball_trail.h"

#include "engine/effects/particle_emitter.h"

namespace Volley {

void BallTrail::Clear() {
    for (const auto& trail : {FX_regularTrail, FX_attackrail, FX_smashTrail}) trail->Clear();
}

void BallTrail::PlayOnly(Handle<ParticleEmitter> chosen) {
    for (const auto& trail : {FX_regularTrail, FX_attackrail, FX_smashTrail}) {
        trail == chosen ? trail->Play() : trail->Stop();
    }
}

}  // namespace Volley
