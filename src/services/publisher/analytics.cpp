/*
 * Turns each event into one line of JSON, appends it to a file if one is open, and raises it to
 * the listeners of OnSent. The public event functions only gather their own fields; Send adds the
 * time, name and properties. Until WriteTo is called, or after writing fails, lines reach the
 * listeners alone.
 */
#include "services/publisher/analytics.h"

#include <array>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/run_static.h"
#include "engine/core/wall_clock.h"
#include "services/publisher/privacy.h"

namespace services::Analytics {
namespace {

using Json = nlohmann::ordered_json;

// Indexed by the value of ItemType, so the order here must match that enumeration.
constexpr std::array kItemTypeNames = {"soft_currency", "hard_currency", "consumable",
                                       "persistent",    "other",         "unknown"};

struct AnalyticsState {
    std::filesystem::path path;
    std::ofstream file;
    engine::Event<const std::string&> onSent;
};

engine::RunStatic<AnalyticsState> state;

// A stream tests false after a failed open or write. Closing it makes is_open false, so Send
// leaves the file alone and the error is logged once.
void GiveUpOnFailure() {
    if (state->file) return;
    engine::Log::Error("{} cannot be written; no analytics are kept in this run", state->path.string());
    state->file.close();
}

Json ToJson(const Properties& properties) {
    Json object = Json::object();
    for (const Property& property : properties) {
        // Each value keeps its own JSON type: true stays true and does not become 1. When a name
        // occurs twice, the later value wins.
        std::visit([&](const auto& value) { object[property.name] = value; }, property.value);
    }
    return object;
}

void Send(std::string_view name, const Json& fields, const Properties& properties) {
    // Asked for each event, so a change of the player's choice applies from the next one.
    if (!Privacy::AllowsAnalytics()) return;
    Json event = {{"time", engine::WallClock::Now().time_since_epoch().count()}, {"event", name}};
    event.update(fields);
    // Nested under its own key, so that a property called "time" cannot overwrite the event's
    // time.
    event["properties"] = ToJson(properties);
    // An indent of -1 keeps the event on one line. Invalid UTF-8 is replaced, where the default
    // handler would throw.
    const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (state->file.is_open()) {
        // The flush makes a write error show in the stream's state before the check below.
        state->file << line << std::endl;
        GiveUpOnFailure();
    }
    state->onSent.Raise(line);
}

}  // namespace

void GameStarted(std::string_view level, const Properties& properties) {
    Send("game_started", {{"level", level}}, properties);
}

void GameFinished(bool victory, float score, std::string_view level, const Properties& properties) {
    Send("game_finished", {{"victory", victory}, {"score", score}, {"level", level}}, properties);
}

void Transaction(const ItemTransaction& transaction) {
    const Json fields = {
        {"level", transaction.level},
        {"item", transaction.item.name},
        {"itemType", kItemTypeNames[static_cast<size_t>(transaction.item.type)]},
        {"transactionType", transaction.transactionType == TransactionType::In ? "In" : "Out"},
        {"unitCost", transaction.unitCost},
        {"nbUnits", transaction.nbUnits},
        {"currencyUsed", transaction.currencyUsed},
        {"balance", transaction.balance},
        {"iapLocalCurrency", transaction.iapLocalCurrency},
        {"placement", transaction.placement},
        {"subPlacement", transaction.subPlacement},
        {"placementId", transaction.placementId},
    };
    Send("item_transaction", fields, transaction.eventContextProperties);
}

void CustomEvent(std::string_view name, const Properties& properties, std::string_view category) {
    Send(name, {{"category", category}}, properties);
}

void WriteTo(const std::filesystem::path& file) {
    state->path = file;
    state->file = std::ofstream(file, std::ios::app);
    GiveUpOnFailure();
}

engine::Event<const std::string&>& OnSent() { return state->onSent; }

}  // namespace services::Analytics
