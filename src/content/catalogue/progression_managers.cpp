/*
 * Hands the catalogue's data to the managers that use it at run time. AddProgressionManagers puts
 * the leagues on the application object itself and gives the other managers child objects, while
 * AddRemoteConfigLoader passes on only the sizes of the sets. Both go through Catalogue::Get, so
 * whichever runs first causes the reading and the other shares the result.
 */
#include "content/catalogue/progression_managers.h"

#include "app/config/remote_config_loader.h"
#include "content/catalogue/catalogue.h"
#include "progression/ads/ads_manager.h"
#include "progression/chests/chests_manager.h"
#include "progression/consumables/consumables_manager.h"
#include "progression/deck/deck_manager.h"
#include "progression/matchmaking/matchmaking_manager.h"
#include "progression/matchmaking/random_pseudo_generator.h"
#include "progression/shop/talvex_iap_manager.h"

namespace {

LeaguesManager& AddLeagues(Object& object, const Catalogue& catalogue) {
    auto& leagues = object.Add<LeaguesManager>();
    leagues._allLeagues = catalogue.leagues;
    leagues._allConfigs = catalogue.leagueSets;
    return leagues;
}

// The name generator shares the object with the matchmaking manager. The manager also gets the
// application's GameInfos, the same one that Loader reads.
void AddMatchmaking(Object& object, const Catalogue::Matchmaking& data, GameInfos& gameInfos) {
    object.Add<RandomPseudoGenerator>().usernames = data.usernames;
    auto& matchmaking = object.Add<MatchmakingManager>();
    matchmaking.gameInfos = gameInfos;
    matchmaking.baseDifficulty = data.baseDifficulty;
    matchmaking.maxEloDifferencePerLevel = data.maxEloDifferencePerLevel;
    matchmaking.matchmakingDuration = data.duration;
    matchmaking.coachIcon = data.coachIcon;
    matchmaking.randomTimes = data.randomTimes;
    matchmaking.randomDistribution = data.randomDistribution;
}

void AddGear(Object& object, const Catalogue::Gear& gear) {
    auto& items = object.Add<ItemsManager>();
    items.headgearDatabase = gear.head;
    items.bodygearDatabase = gear.body;
    // The two starting characters are separate members, so the catalogue's array must have at
    // least two slots.
    items.startingCharacter1 = gear.startingCharacters[0];
    items.startingCharacter2 = gear.startingCharacters[1];
}

void AddPurchases(Object& object, const Catalogue::Shop& shop) {
    auto& purchases = object.Add<TalvexIAPManager>();
    purchases.RVIcon = Sprite::Named("icons/video");
    for (const auto& offer : shop.allOffers) {
        // The cast gives null for offers that are not of the IAPPurchaseConfig kind, and those are
        // left out. The rest keep their catalogue order and are the same objects that the shop's
        // offers refer to.
        if (auto product = std::dynamic_pointer_cast<IAPPurchaseConfig>(offer))
            purchases.PurchaseConfigs.push_back(product);
    }
}

}  // namespace

void AddProgressionManagers(App& app) {
    const Catalogue& catalogue = Catalogue::Get();
    Object& root = app.Self();
    // The application keeps the leagues manager, because AddLoader later takes the list of courts
    // from it.
    app.leaguesManager = AddLeagues(root, catalogue);
    root.AddChild("DeckManager").Add<DeckManager>().GlobalConfig = catalogue.deck;
    root.AddChild("ChestsManager").Add<ChestsManager>().allChestConfigs = catalogue.chestSets;
    AddMatchmaking(root.AddChild("MatchmakingManager"), catalogue.matchmaking, app.GameInfo());
    AddGear(root.AddChild("ItemsManager"), catalogue.gear);
    root.AddChild("AdsManager").Add<AdsManager>();
    AddPurchases(root.AddChild("TalvexIAPManager"), catalogue.shop);
    root.AddChild("ConsumablesManager").Add<ConsumablesManager>();
}

RemoteConfigLoader& AddRemoteConfigLoader(Object& object) {
    const Catalogue& catalogue = Catalogue::Get();
    auto& loader = object.Add<RemoteConfigLoader>();
    loader.leagueSetCount = static_cast<int>(catalogue.leagueSets.size());
    loader.chestSetCount = static_cast<int>(catalogue.chestSets.size());
    // Purchases have no list of sets to measure, so their count comes from the catalogue as a
    // number of its own.
    loader.purchaseSetCount = catalogue.shop.setCount;
    return loader;
}
