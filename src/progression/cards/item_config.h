#pragma once

#include <string>

#include "app/analytics/transaction_terms.h"
#include "engine/render/sprite.h"
#include "kit/enums/rarity.h"
#include "kit/prelude.h"

namespace Volley {

// Something that a chest or an offer can give. Items belong to the catalogue and last for the whole run.
class ItemConfig {
public:
    virtual ~ItemConfig() = default;

    std::string ID;    // The key of saves and lookups; for a character also the name of its model.
    std::string Name;  // Not shown; for a hat or an outfit the name of the skin item.
    std::string Description;
    Sprite Icon;
    Volley::Rarity Rarity = Volley::Rarity::Common;
    bool RemoveFromChests = false;
    int MinSeasonRequired = 0;
    int _ABSeasonRequired = -1;  // Replaces MinSeasonRequired when it is 0 or more.
    int maxLevel = 11;

    // The first league in which chests drop it and opponents use it.
    int SeasonRequired() const { return _ABSeasonRequired >= 0 ? _ABSeasonRequired : MinSeasonRequired; }
    void SetSeasonRequired(int season) { _ABSeasonRequired = season; }

    // Gives it to the player, out of a chest, and reports that.
    virtual void Collect(int amount, int seasonNumber, TransactionPlacement placement) const = 0;
    bool CanBeLooted() const { return !RemoveFromChests; }
};

class GoldItemConfig final : public ItemConfig {
public:
    static constexpr const char* kName = "Golds";

    void Collect(int amount, int seasonNumber, TransactionPlacement placement) const override;
};

class GemItemConfig final : public ItemConfig {
public:
    static constexpr const char* kName = "Gems";

    void Collect(int amount, int seasonNumber, TransactionPlacement placement) const override;
};

}  // namespace Volley
