#pragma once

#include <optional>

#include "progression/deck/deck_card_instance.h"

namespace playtest {

// Something that a sensible player would do in the collection.
struct CardWish {
    enum class Deed { Upgrade, Equip };

    Deed deed;
    DeckCardInstance card;
    int slot;
};

// A spare card that beats a worn one, or else an upgrade that leaves `goldToKeep`, worn cards first.
std::optional<CardWish> NextCardWish(int goldToKeep);

}  // namespace playtest
