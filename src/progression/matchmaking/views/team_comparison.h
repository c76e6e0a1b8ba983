#pragma once

#include <vector>

#include "kit/prelude.h"

namespace Volley {
class CharacterStatDisplay;
class StatArrowDisplayer;
struct GameInfos;
}  // namespace Volley

// Both teams' five stats side by side, as the matchmaking screen and the comparison popup show them.
struct TeamComparison {
    // Whether the best value of a stat is highlighted when the character across from it has the same.
    enum class Ties { Highlighted, Plain };

    Handle<Object> metaGameObject;
    Handle<CharacterStatDisplay> playerStatDisplayCharacter1;
    Handle<CharacterStatDisplay> playerStatDisplayCharacter2;
    Handle<CharacterStatDisplay> opponentStatDisplayCharacter1;
    Handle<CharacterStatDisplay> opponentStatDisplayCharacter2;
    // In StatType order.
    std::vector<Handle<StatArrowDisplayer>> statArrowDisplayer;

    // Without the meta game the opponent has no deck, and the block is hidden.
    void CompareTeams(const GameInfos& gameInfos, Ties ties) const;
};
