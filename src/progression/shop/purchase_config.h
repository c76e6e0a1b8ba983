#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/analytics/transaction_terms.h"
#include "engine/render/sprite.h"
#include "kit/prelude.h"

struct ChestConfig;
namespace Volley {
class DeckCardGenericConfig;
}

// An offer: what the player receives and, through its subclass, what is paid for it. Offers belong to the catalogue,
// and are shared by every button that shows them.
class PurchaseConfig : public Tracked {
public:
    using Callback = std::function<void()>;

    // Also the term of its title, its store product, and the key of its popup.
    std::string ID;
    bool OnlyOnce = false;
    // The preference that marks it as bought. With none it is never marked.
    std::string PlayerPref;

    const ChestConfig* Chest = nullptr;
    int ChestAmount = 0;
    // The chest holds the loot of the highest league, whichever the player has reached.
    bool ChestIgnoreLevel = false;
    int MoneyCount = 0;
    // The gold is at least a win's worth in the player's highest league.
    bool MoneyCountIsLastLeagueReward = false;
    int GemsCount = 0;
    bool UnlockAllCards = false;
    const DeckCardGenericConfig* _cardConfig = nullptr;
    int CardAmount = 0;
    int StaminaConsumableAmount = 0;

    // These are only shown.
    std::string Title;
    Sprite Icon;
    int PercentOff = 0;
    int BaseMoneyAmount = 0;
    int FreeMoneyAmount = 0;
    int BaseGemsAmount = 0;
    int FreeGemsAmount = 0;

    TransactionPlacement Placement{};
    TransactionCurrency Currency{};

    const DeckCardGenericConfig* CardConfig() const { return _overrideCardConfig ? _overrideCardConfig : _cardConfig; }
    // A daily deal's card of the day.
    void SetCardConfig(const DeckCardGenericConfig* card) { _overrideCardConfig = card; }
    // The gold that buying it now would give.
    int MoneyGiven() const;

    bool AlreadyBought() const;
    void SetAlreadyBought(bool bought) const;
    bool CanRepeatPurchase() const { return !OnlyOnce || !AlreadyBought(); }

    // Takes the price and then calls `callback`, which grants the rewards; `onStep` follows a part payment. An offer
    // that cannot be paid for, or bought again, at that moment does nothing.
    virtual void DoPurchase(Callback /*callback*/, Callback /*onStep*/, const std::string& /*placement*/) {}
    virtual bool CanPurchase() const { return true; }
    virtual std::string GetPrice() const { return {}; }
    // Before the discount.
    virtual std::string GetOldPrice() const { return {}; }
    virtual Sprite GetPriceIcon() const { return {}; }
    // Leads a player who cannot pay to where the missing currency is sold.
    virtual void BackToCorrectShop() const {}
    // True when the outcome comes through ShopEvents::IAPDone, and not through the callback.
    virtual bool RegisterOnIAP() const { return false; }

protected:
    bool IsOnSale() const { return CanPurchase() && CanRepeatPurchase(); }

private:
    const DeckCardGenericConfig* _overrideCardConfig = nullptr;
};

// One place in the shop: its offer in each economy set. Never empty.
using OfferSets = std::vector<std::shared_ptr<PurchaseConfig>>;

// That of the set which the remote configuration chooses, or else the first.
PurchaseConfig& LiveOffer(const OfferSets& offers);
