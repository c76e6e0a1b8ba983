#pragma once

#include <vector>

// The rules that the publisher can tune from afar. Field names are the remote keys and must keep their spelling.

namespace Volley {

struct GameConfiguration {
    int scoreToWin = 4;
    bool staminaEnabled = true;
    bool timingEnabled = true;
    bool timedServiceEnabled = true;
    bool blockEnabled = true;
    bool earlyAttackEnabled = true;
    float statUpgradeMultiplier = 1.1f;
    bool fsBeforeEndScreen = true;  // The interstitial comes before the recap of a match, not after it.
    bool metaEnabled = true;        // Cards and chests; without them, three plain stat upgrades.
    bool statsAdditionalEffectsEnabled = true;
    bool improvedAI = true;
    bool improvedBlock = true;
    bool preLeagueBotsEnabled = true;
    bool consumablesEnabled = false;
    bool RandomDelayOnMatchmaking = false;
    bool BlockIfNoConnection = false;
    bool SimulatedOpponentConnection = false;
    float LowConnectionChance = 0.1f;
    bool PlayerDisconnect = false;
};

struct DynamicResolutionConfiguration {
    bool isEnabledOnAndroid = true;
    bool isEnabledOnIOS = false;
    int targetFPS = 30;
};

struct ShopConfiguration {
    bool minimalShop = true;
    int leagueOfferAvailabilityDays = 2;
};

// The tables have an entry for each league.
struct LeaguesConfiguration {
    static constexpr int kLeagueCount = 9;

    bool hasEntryFee = true;
    int configurationIndex = 0;
    bool perLeagueStreakReset = true;
    int customWinStreakForAllLeagues = 3;
    bool trophyLimitEnabled = true;
    std::vector<int> coinsRewards{100, 100, 300, 900, 2500, 7500, 20000, 60000, 150000};
    std::vector<int> trophyRewards{0, 10, 15, 20, 25, 30, 35, 40, 45};
    std::vector<int> trophyObjectives{0, 50, 200, 400, 750, 1250, 2000, 3000, 4500};
    std::vector<int> trophyLimit{50, 100, 200, 400, 600, 1000, 2000, 3000, 4000};
    std::vector<int> minOpponentCardsLevels{1, 1, 1, 1, 2, 3, 4, 5, 7};
    std::vector<int> maxOpponentCardsLevels{1, 2, 3, 4, 5, 7, 9, 11, 15};
};

}  // namespace Volley

struct ChestEconomyConfig {
    std::vector<int> WaitTimes{180, 180, 480, 720, 720};  // Minutes to unlock a chest, by its rarity.
    float GemsPerMinute = 0.2f;
    int ChestGlobalConfigurationIndex = 0;
};

struct EconomyConfig {
    int GlobalConfigurationIndex = 0;
};
