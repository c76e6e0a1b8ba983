#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/event.h"

namespace services {

struct Property {
    std::string name;
    std::variant<bool, int64_t, double, std::string> value;
};

// They keep their order: {{"league_number", 2}, {"card_name", name}}.
using Properties = std::vector<Property>;

enum class ItemType { soft_currency, hard_currency, consumable, persistent, other, unknown };
enum class TransactionType { In, Out };

// Something earned or spent. The game's own enumerations travel as their value names.
struct ItemTransaction {
    struct Item {
        std::string name;
        ItemType type = ItemType::unknown;
    };

    std::string level;
    Item item;
    TransactionType transactionType = TransactionType::In;
    float unitCost = 0.0f;
    float nbUnits = 0.0f;
    std::string currencyUsed;
    float balance = 0.0f;
    std::string iapLocalCurrency;
    std::string placement;
    std::string subPlacement;
    std::string placementId;
    Properties eventContextProperties;
};

// Each event is one line of JSON: {"time": Unix milliseconds, "event": name, its own fields..., "properties": {...}}.
namespace Analytics {

// The events "game_started", "game_finished" and "item_transaction".
void GameStarted(std::string_view level, const Properties& properties);
void GameFinished(bool victory, float score, std::string_view level, const Properties& properties);
void Transaction(const ItemTransaction& transaction);

void CustomEvent(std::string_view name, const Properties& properties, std::string_view category = "custom");

// Appends the lines to this file from now on. A file that cannot be written is reported once and done without.
void WriteTo(const std::filesystem::path& file);

// Raised with each line.
engine::Event<const std::string&>& OnSent();

}  // namespace Analytics
}  // namespace services
