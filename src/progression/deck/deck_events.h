/*
 * Events of the deck, held as statics so that raising or subscribing needs no deck object.
 */
#pragma once

#include "progression/deck/deck_card_instance.h"

struct DeckEvents {
    static inline Event<CardClass, int /*slot*/> OnSelectionChanged;
    /* DoUpgrade raises it once the cost is paid and the new level is saved. */
    static inline Event<const DeckCardGenericConfig&> OnCardUpgraded;
    static inline Event<bool> OnDeckView;
    static inline Event<const DeckCardInstance&> OnCardInfosPopup;
    static inline Event<const DeckCardInstance&, Object& /*widget*/> OnAvailableCardClicked;
    static inline Event<> OnSelectingWhileFull;
};
