/*
 * Maps a rarity to the colours a card is drawn in. Each getter goes through Of, which picks the
 * palette, and takes one colour from it. The palettes are plain data, to be filled in from
 * outside.
 */
#pragma once

#include "kit/enums/rarity.h"
#include "kit/prelude.h"

namespace Volley {

struct CardRarity {
    Color cardColor;
    Color textColor;
    Color textSecondaryColor;
    Color outlineColor;
    Color lootBoxGlowColor;
    Color headerColor;
    Color headerShadowColor;
    Color footerStatColor;
};

// The colours of each rarity. A value that is no rarity is white.
struct CardRarities {
    CardRarity common;
    CardRarity rare;
    CardRarity epic;
    CardRarity legendary;
    CardRarity character;

    Color GetCardColor(Rarity rarity) const { return Of(rarity).cardColor; }
    Color GetTextColor(Rarity rarity) const { return Of(rarity).textColor; }
    Color GetTextSecondaryColor(Rarity rarity) const { return Of(rarity).textSecondaryColor; }
    Color GetOutlineColor(Rarity rarity) const { return Of(rarity).outlineColor; }
    Color GetLootboxGlowColor(Rarity rarity) const { return Of(rarity).lootBoxGlowColor; }
    Color GetHeaderColor(Rarity rarity) const { return Of(rarity).headerColor; }
    Color GetHeaderShadowColor(Rarity rarity) const { return Of(rarity).headerShadowColor; }
    Color GetFooterStatColor(Rarity rarity) const { return Of(rarity).footerStatColor; }

    // Returns a copy of the whole palette, so code that needs several colours should call it once
    // and keep the result, as UICard::ShowColors does.
    CardRarity Of(Rarity rarity) const {
        switch (rarity) {
            case Rarity::Common: return common;
            case Rarity::Rare: return rare;
            case Rarity::Epic: return epic;
            case Rarity::Legendary: return legendary;
            case Rarity::Character: return character;
        }
        // Reached only by a number cast to Rarity that matches no case; a new rarity needs its own
        // case above.
        return {};
    }
};

}  // namespace Volley
