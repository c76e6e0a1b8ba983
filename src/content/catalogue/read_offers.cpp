/*
 * Builds the shop from offers.json. Each offer starts as the PurchaseConfig subclass that its way
 * of paying calls for, then gets its ID, placement, contents and look from the same node; it is
 * kept both in shop.allOffers and in the part of the shop that asked for it. OfferReader holds the
 * catalogue that these steps share. Deck, chest sets and leagues must be read before, since offers
 * point to cards and chests, and a league pack's number is bounded by the count of leagues.
 */
#include "content/catalogue/catalogue_reading.h"
#include "progression/shop/iap_purchase_config.h"
#include "progression/shop/rv_purchase_config.h"
#include "progression/shop/wallet_offers.h"

namespace CatalogueReading {
namespace {

using Offer = std::shared_ptr<PurchaseConfig>;

// Must keep the order of the names given to AsEnum in ReadPayment.
enum class Payment { Free, Gold, Gems, Boosters, Videos, Store };

// One year: 24 * 365 = 8760 hours.
constexpr float kLongestDelayHours = 24.0f * 365.0f;

// For contents an offer may lack: a missing key means none. A key that is present must still hold
// a valid count.
int CountOrZero(const DataNode& node, std::string_view key) { return node.Has(key) ? ReadCount(node[key]) : 0; }

template <class Kind>
std::shared_ptr<Kind> PaidIn(TransactionCurrency currency) {
    auto offer = std::make_shared<Kind>();
    offer->Currency = currency;
    return offer;
}

template <class Kind>
Offer ReadPriced(const DataNode& node, TransactionCurrency currency) {
    const auto offer = PaidIn<Kind>(currency);
    offer->Price = ReadCount(node["Price"], 1);
    return offer;
}

Offer ReadVideos(const DataNode& node) {
    const auto offer = PaidIn<RVPurchaseConfig>(TransactionCurrency::rv);
    offer->RVCount = ReadCount(node["RVCount"], 1);
    offer->HoursDelay = ReadBetween(node["HoursDelay"], 0.0f, kLongestDelayHours);
    return offer;
}

Offer ReadPayment(const DataNode& node) {
    switch (node["pays"].AsEnum<Payment>({"free", "gold", "gems", "boosters", "videos", "store"})) {
        case Payment::Free: return PaidIn<FreePurchaseConfig>(TransactionCurrency::free);
        case Payment::Gold: return ReadPriced<MoneyPurchaseConfig>(node, TransactionCurrency::gold);
        case Payment::Gems: return ReadPriced<GemPurchaseConfig>(node, TransactionCurrency::gem);
        // Priced in gems like the case above; what differs is the type of the config.
        case Payment::Boosters: return ReadPriced<StaminaConsumablePurchaseConfig>(node, TransactionCurrency::gem);
        case Payment::Videos: return ReadVideos(node);
        // No price is read for a store purchase, so the case leaves the switch for the return
        // below.
        case Payment::Store: break;
    }
    return PaidIn<IAPPurchaseConfig>(TransactionCurrency::iap);
}

TransactionPlacement ReadPlacement(const DataNode& node) {
    using enum TransactionPlacement;
    // A new placement is accepted in offers.json only once it is added to this list.
    for (const auto placement :
         {shop, shop_rv, popup_consumable, shop_starter_pack, shop_daily_deal, shop_chests, shop_league_deals}) {
        if (node.As<std::string>() == NameOf(placement)) return placement;
    }
    // Nothing is returned after this, so the function relies on Fail not coming back.
    node.Fail("is no placement of the shop");
}

void ReadLook(const DataNode& node, PurchaseConfig& offer) {
    if (node.Has("Icon")) offer.Icon = ReadIcon(node["Icon"]);
    if (node.Has("PercentOff")) offer.PercentOff = ReadBetween(node["PercentOff"], 0, 100);
    offer.BaseMoneyAmount = CountOrZero(node, "BaseMoneyAmount");
    offer.FreeMoneyAmount = CountOrZero(node, "FreeMoneyAmount");
    offer.BaseGemsAmount = CountOrZero(node, "BaseGemsAmount");
    offer.FreeGemsAmount = CountOrZero(node, "FreeGemsAmount");
}

void ReadCurrencies(const DataNode& node, PurchaseConfig& offer) {
    offer.MoneyCount = CountOrZero(node, "MoneyCount");
    node.Read("MoneyCountIsLastLeagueReward", offer.MoneyCountIsLastLeagueReward);
    offer.GemsCount = CountOrZero(node, "GemsCount");
    offer.StaminaConsumableAmount = CountOrZero(node, "StaminaConsumableAmount");
}

class OfferReader {
public:
    explicit OfferReader(Catalogue& catalogue) : catalogue_(catalogue) {}

    // One offer for every economy set, or a list with one for each.
    OfferSets Sets(const DataNode& node) {
        OfferSets sets;
        for (const DataNode& item : node.IsArray() ? node.Items(1) : std::vector{node}) sets.push_back(Read(item));
        // The longest list decides: offers with 1, 3 and 1 entries raise a setCount of 0 to 3. The
        // number is final only when the last offer has been read.
        catalogue_.shop.setCount = std::max(catalogue_.shop.setCount, static_cast<int>(sets.size()));
        return sets;
    }

    std::vector<OfferSets> Section(const DataNode& node) {
        std::vector<OfferSets> section;
        for (const DataNode& item : node.Items()) section.push_back(Sets(item));
        return section;
    }

    Catalogue::Shop::LeaguePack LeaguePack(const DataNode& node) {
        // With 5 leagues the number may run from 1 to 4; league 0 can have no pack.
        return {ReadBetween(node["league"], 1, static_cast<int>(catalogue_.leagues.size()) - 1), Sets(node["offer"])};
    }

    Catalogue::Shop::DailyDeal DailyDeal(const DataNode& node) {
        CardList cards;
        for (const DataNode& card : node["cards"].Items(1)) cards.push_back(Card(card));
        return {cards, Sets(node["offer"])};
    }

private:
    Offer Read(const DataNode& node) {
        const Offer offer = ReadPayment(node);
        // Checked against all offers read so far, whatever their section or set, so the entries of
        // one offer for different sets need IDs of their own.
        offer->ID = ReadNewName(node["ID"], catalogue_.shop.allOffers, &PurchaseConfig::ID);
        node.Read("PlayerPref", offer->PlayerPref);
        // An offer becomes a one-time purchase by naming a PlayerPref; no separate key is read for
        // it.
        offer->OnlyOnce = !offer->PlayerPref.empty();
        offer->Placement = ReadPlacement(node["Placement"]);
        ReadCurrencies(node, *offer);
        ReadLoot(node, *offer);
        ReadLook(node, *offer);
        return catalogue_.shop.allOffers.emplace_back(offer);
    }

    void ReadLoot(const DataNode& node, PurchaseConfig& offer) const {
        if (node.Has("Chest")) {
            // Chests are looked up in the first set, whichever economy set the offer is for. The
            // pointer does not own the chest, so that set must keep it alive as long as the offer
            // is used.
            offer.Chest =
                ReadReference(node["Chest"], catalogue_.chestSets.front()._configs, &ChestConfig::ID, "chest").get();
            offer.ChestAmount = 1;
            node.Read("ChestIgnoreLevel", offer.ChestIgnoreLevel);
        }
        if (node.Has("Card")) offer._cardConfig = Card(node["Card"]);
        offer.CardAmount = CountOrZero(node, "CardAmount");
        node.Read("UnlockAllCards", offer.UnlockAllCards);
    }

    const DeckCardGenericConfig* Card(const DataNode& node) const {
        return ReadReference(node, catalogue_.deck->_configs, &ItemConfig::ID, "card").get();
    }

    Catalogue& catalogue_;
};

}  // namespace

void ReadOffers(const Files& files, Catalogue& catalogue) {
    const DataNode file = files.Json("offers.json");
    OfferReader read(catalogue);
    Catalogue::Shop& shop = catalogue.shop;
    shop.gems = read.Section(file["gems"]);
    shop.gold = read.Section(file["gold"]);
    shop.chests = read.Section(file["chests"]);
    shop.videos = read.Section(file["videos"]);
    shop.boosters = read.Section(file["boosters"]);
    shop.boosterGift = read.Sets(file["boosterGift"]);
    shop.starterPack = read.Sets(file["starterPack"]);
    for (const DataNode& pack : file["leaguePacks"].Items()) shop.leaguePacks.push_back(read.LeaguePack(pack));
    for (const DataNode& deal : file["dailyDeals"].Items()) shop.dailyDeals.push_back(read.DailyDeal(deal));
    shop.freeCards = read.Section(file["freeCards"]);
}

}  // namespace CatalogueReading
