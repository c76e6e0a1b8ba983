#pragma once

#include <memory>
#include <string>

#include "kit/character/character_model.h"

// Athletes that play start in their ready stance; those on show stand at ease and can cheer an upgrade.
enum class AthleteRole { Playing, OnShow };

// The skeleton, clips and states that every athlete shares; loaded once in a run.
std::shared_ptr<const AnimationMachine> AthleteMachine();

// A child of `parent` with an athlete's bones, animator and model, its feet at the parent's origin and
// facing forward. Meshes, hats, outfits and effects are added to it afterwards.
CharacterModel& AddAthleteRig(Object& parent, std::string name, AthleteRole role = AthleteRole::Playing);
