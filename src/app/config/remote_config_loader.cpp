/*
 * Reads the records the publisher can tune and puts them in place of the built-in defaults. Once
 * the publisher has initialised, each record is built from a fresh default, overwritten key by key
 * through a RecordReader, and assigned whole. A key that is absent or unusable leaves its own
 * field alone and does not affect the others. Code that copies a record's values has to wait for
 * IsInitialized, or it will copy defaults.
 */
#include "app/config/remote_config_loader.h"

#include <limits>

#include "services/publisher/publisher.h"
#include "services/publisher/remote_config.h"

namespace {

constexpr int kNoLimit = std::numeric_limits<int>::max();
// A hundred years of 365 days.
constexpr int kLongestOfferDays = 36500;

// Copies the usable values of one remote record over the defaults.
class RecordReader {
public:
    // The record is looked up once per reader. If there is none, every read below does nothing and
    // the caller gets pure defaults.
    explicit RecordReader(std::string_view name) : record_(services::RemoteConfig::Record(name)) {}

    template <class T>
    void Value(std::string_view key, T& field) const {
        // The field is assigned after the conversion has succeeded, so a failed one leaves the
        // default in it.
        IfSet(key, [&](const DataNode& value) { field = value.As<T>(); });
    }

    // Both bounds are allowed values. A number outside them is refused, not clamped: a scoreToWin
    // of 0 with a minimum of 1 leaves the default 4.
    void Number(std::string_view key, int& field, int min, int max = kNoLimit) const {
        IfSet(key, [&](const DataNode& value) { field = InRange(value, min, max); });
    }

    // With a count of 3 the accepted values are 0 to 2; with a count of 0 no value is accepted.
    void Index(std::string_view key, int& field, int count) const { Number(key, field, 0, count - 1); }

    // It must be as long as the default at least.
    void Table(std::string_view key, std::vector<int>& field) const {
        IfSet(key, [&](const DataNode& value) {
            // The entries are gathered aside and moved in at the end, so a table is taken whole or
            // not at all. One negative entry among nine leaves all nine defaults, with no mixture
            // of the two.
            std::vector<int> table;
            for (const DataNode& entry : value.Items(field.size())) table.push_back(InRange(entry, 0, kNoLimit));
            field = std::move(table);
        });
    }

private:
    // Fail must not return, or the refused number would be handed back as a good one. Its error is
    // caught in IfSet.
    static int InRange(const DataNode& value, int min, int max) {
        const int number = value.As<int>();
        if (number < min) value.Fail(fmt::format("must be at least {}", min));
        if (number > max) value.Fail(fmt::format("must be at most {}", max));
        return number;
    }

    // The one place where failures are caught. Since each key gets its own try block, a bad value
    // costs that key alone and reading goes on with the next.
    void IfSet(std::string_view key, const std::function<void(const DataNode&)>& read) const {
        try {
            // An absent record and an absent key are both ordinary and are passed over without a
            // log entry.
            if (const auto value = record_ ? record_->Find(key) : std::nullopt) read(*value);
        } catch (const DataError& failure) {
            Log::Error("{}; the default is kept", failure.what());
        }
    }

    std::optional<DataNode> record_;
};

GameConfiguration ReadGame() {
    const RecordReader remote("GameConfiguration");
    // Starts with the defaults from the struct's member initialisers, which is what a refused or
    // absent key falls back to.
    GameConfiguration record;
    remote.Number("scoreToWin", record.scoreToWin, 1);
    remote.Value("staminaEnabled", record.staminaEnabled);
    remote.Value("timingEnabled", record.timingEnabled);
    remote.Value("timedServiceEnabled", record.timedServiceEnabled);
    remote.Value("blockEnabled", record.blockEnabled);
    remote.Value("earlyAttackEnabled", record.earlyAttackEnabled);
    remote.Value("statUpgradeMultiplier", record.statUpgradeMultiplier);
    remote.Value("fsBeforeEndScreen", record.fsBeforeEndScreen);
    remote.Value("metaEnabled", record.metaEnabled);
    remote.Value("statsAdditionalEffectsEnabled", record.statsAdditionalEffectsEnabled);
    remote.Value("improvedAI", record.improvedAI);
    remote.Value("improvedBlock", record.improvedBlock);
    remote.Value("preLeagueBotsEnabled", record.preLeagueBotsEnabled);
    remote.Value("consumablesEnabled", record.consumablesEnabled);
    remote.Value("RandomDelayOnMatchmaking", record.RandomDelayOnMatchmaking);
    remote.Value("BlockIfNoConnection", record.BlockIfNoConnection);
    remote.Value("SimulatedOpponentConnection", record.SimulatedOpponentConnection);
    remote.Value("LowConnectionChance", record.LowConnectionChance);
    remote.Value("PlayerDisconnect", record.PlayerDisconnect);
    return record;
}

DynamicResolutionConfiguration ReadDynamicResolution() {
    const RecordReader remote("DynamicResolutionConfiguration");
    DynamicResolutionConfiguration record;
    remote.Value("isEnabledOnAndroid", record.isEnabledOnAndroid);
    remote.Value("isEnabledOnIOS", record.isEnabledOnIOS);
    // DynamicResolution::SetTargetFramerate insists on a positive rate, so 0 has to be stopped
    // here.
    remote.Number("targetFPS", record.targetFPS, 1);
    return record;
}

ShopConfiguration ReadShop() {
    const RecordReader remote("ShopConfiguration");
    ShopConfiguration record;
    remote.Value("minimalShop", record.minimalShop);
    // 0 days is accepted, as is the upper bound of 36500.
    remote.Number("leagueOfferAvailabilityDays", record.leagueOfferAvailabilityDays, 0, kLongestOfferDays);
    return record;
}

LeaguesConfiguration ReadLeagues(int setCount) {
    const RecordReader remote("LeaguesConfiguration");
    LeaguesConfiguration record;
    remote.Value("hasEntryFee", record.hasEntryFee);
    // The index must fit the authored sets counted by the component's leagueSetCount field; with
    // its default of 1, the only index accepted is 0.
    remote.Index("configurationIndex", record.configurationIndex, setCount);
    remote.Value("perLeagueStreakReset", record.perLeagueStreakReset);
    remote.Value("customWinStreakForAllLeagues", record.customWinStreakForAllLeagues);
    remote.Value("trophyLimitEnabled", record.trophyLimitEnabled);
    // Each of these six tables has nine defaults, one for each league, so a remote list of eight
    // is refused while a longer one is taken.
    remote.Table("coinsRewards", record.coinsRewards);
    remote.Table("trophyRewards", record.trophyRewards);
    remote.Table("trophyObjectives", record.trophyObjectives);
    remote.Table("trophyLimit", record.trophyLimit);
    remote.Table("minOpponentCardsLevels", record.minOpponentCardsLevels);
    remote.Table("maxOpponentCardsLevels", record.maxOpponentCardsLevels);
    return record;
}

ChestEconomyConfig ReadChestEconomy(int setCount) {
    const RecordReader remote("ChestEconomyConfig");
    ChestEconomyConfig record;
    remote.Table("WaitTimes", record.WaitTimes);
    remote.Value("GemsPerMinute", record.GemsPerMinute);
    remote.Index("ChestGlobalConfigurationIndex", record.ChestGlobalConfigurationIndex, setCount);
    return record;
}

EconomyConfig ReadEconomy(int setCount) {
    const RecordReader remote("EconomyConfig");
    EconomyConfig record;
    remote.Index("GlobalConfigurationIndex", record.GlobalConfigurationIndex, setCount);
    return record;
}

}  // namespace

void RemoteConfigLoader::OnCreate() {
    // The callback below is bound to this component, which therefore has to outlive the scene it
    // was made in.
    Self().KeepAcrossLoads();
    services::Publisher::WhenInitialized(this, &RemoteConfigLoader::OnQuorvaHubInitFinished);
}

void RemoteConfigLoader::OnQuorvaHubInitFinished() {
    // The flag goes up before the records are filled, but both happen within this one call, so a
    // routine that polls it between frames finds the records complete.
    isInitialized_ = true;
    *GameConfiguration = ReadGame();
    *DynamicResolutionConfiguration = ReadDynamicResolution();
    *ShopConfiguration = ReadShop();
    *LeaguesConfiguration = ReadLeagues(leagueSetCount);
    *ChestEconomyConfig = ReadChestEconomy(chestSetCount);
    *EconomyConfig = ReadEconomy(purchaseSetCount);
}
