#pragma once

#include <map>
#include <string>

#include "engine/core/event.h"
#include "progression/cards/card_config.h"

namespace playtest {

// Gold, gems and the spare copies of each card, by name.
using Holdings = std::map<std::string, int>;

Holdings CurrentHoldings();

// Books what the running game says it gives and takes, to be compared with what the player then holds.
class Ledger : public engine::Tracked {
public:
    explicit Ledger(Holdings opening);

    // A card that is owned from the start gets a copy whenever the game starts without one.
    void BookRestart();
    const Holdings& Expected() const { return expected_; }

private:
    void BookTransaction(const std::string& analyticsLine);
    void BookUpgrade(const DeckCardGenericConfig& card);

    Holdings expected_;
};

}  // namespace playtest
