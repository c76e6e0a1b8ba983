#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "progression/cards/card_rarities.h"
#include "progression/cards/deck_global_config.h"
#include "progression/chests/chests_global_config.h"
#include "progression/gear/items_manager.h"
#include "progression/leagues/leagues_manager.h"
#include "progression/shop/purchase_config.h"

// The authored data of the progression game, from assets/catalogue.
struct Catalogue {
    // Gives the text of an asset by its name.
    using Source = std::function<std::string(std::string_view name)>;

    struct Matchmaking {
        std::shared_ptr<const DifficultySettings> baseDifficulty;
        std::vector<int> maxEloDifferencePerLevel;
        float duration = 0.0f;
        Sprite coachIcon;
        Vec2 randomTimes{};
        Curve randomDistribution;
        std::string usernames;
    };

    struct Gear {
        EquipableItemsDatabase head;
        EquipableItemsDatabase body;
        std::array<EquipableCharacter, kCharacterSlots> startingCharacters;
    };

    struct Shop {
        struct LeaguePack {
            int league = 0;
            OfferSets offer;
        };

        struct DailyDeal {
            CardList cards;
            OfferSets offer;
        };

        std::vector<OfferSets> gems;
        std::vector<OfferSets> gold;
        std::vector<OfferSets> chests;
        std::vector<OfferSets> videos;
        std::vector<OfferSets> boosters;
        OfferSets boosterGift;
        OfferSets starterPack;
        std::vector<LeaguePack> leaguePacks;
        std::vector<DailyDeal> dailyDeals;
        std::vector<OfferSets> freeCards;

        std::vector<std::shared_ptr<PurchaseConfig>> allOffers;
        int setCount = 1;
    };

    std::array<StatConfig, kStatCount> stats;
    CardRarities rarities;
    std::shared_ptr<DeckGlobalConfig> deck;
    std::vector<ChestsGlobalConfig> chestSets;
    std::vector<LeagueInfo> leagues;
    std::vector<LeaguesValues> leagueSets;
    Matchmaking matchmaking;
    Gear gear;
    Shop shop;

    // The game's own, read at first use and kept for the run. Throws as Read does.
    static const Catalogue& Get();
    // Throws a DataError that names the file and the field of the first fault.
    static Catalogue Read(const Source& source);
};
