#pragma once

#include "app/config/remote_records.h"
#include "kit/prelude.h"

// Holds the remote records: their defaults until the publisher has initialised, then the publisher's values.
// A value of the wrong type, or one that its reader could not use, is logged and the default kept.
class RemoteConfigLoader : public Component {
public:
    // The records are in place before anyone else hears of the initialisation.
    static constexpr int kCallOrder = -200;

    static inline RunStatic<Volley::GameConfiguration> GameConfiguration;
    static inline RunStatic<Volley::DynamicResolutionConfiguration> DynamicResolutionConfiguration;
    static inline RunStatic<Volley::ShopConfiguration> ShopConfiguration;
    static inline RunStatic<Volley::LeaguesConfiguration> LeaguesConfiguration;
    static inline RunStatic<::ChestEconomyConfig> ChestEconomyConfig;
    static inline RunStatic<::EconomyConfig> EconomyConfig;

    // How many authored sets each of the three remote indices chooses among.
    int leagueSetCount = 1;
    int chestSetCount = 1;
    int purchaseSetCount = 1;

    bool IsInitialized() const { return isInitialized_; }

private:
    void OnCreate() override;
    void OnQuorvaHubInitFinished();

    bool isInitialized_ = false;
};
