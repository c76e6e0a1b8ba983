#pragma once

#include "kit/character/character_ability.h"
#include "kit/character/character_base.h"

namespace VARNOKGameKit {

// The base of what a character plays once its level is over, such as a victory walk; a game derives its own.
class CharacterEndSequenceBase : public CharacterAbility<CharacterBase> {};

}  // namespace VARNOKGameKit
