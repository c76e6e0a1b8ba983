#pragma once

#include "kit/particles/particle_manager.h"

// Adds the ParticleManager, with a pool for each effect that a match plays by name.
Volley::ParticleManager& AddParticleManager(Object& object);
