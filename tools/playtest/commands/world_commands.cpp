/*
 * Sets the simulated surroundings of the game: network, ads, store and language. The first word
 * picks the topic and decides how the rest is read.
 */
#include "engine/text/localization.h"
#include "playtest/commands/commands.h"
#include "services/device/network.h"
#include "services/publisher/ads.h"
#include "services/publisher/store.h"

namespace playtest {
namespace {

using namespace services;

// Choice turns a name's position into a value, so this order must match the list of names in Set.
enum class Topic { Network, Ads, Store, Language };

template <class Value>
Value LastChoice(Arguments& arguments, std::initializer_list<std::string_view> names) {
    const Value value = arguments.Choice<Value>(names);
    // Finishing here checks for leftover words before the caller changes any setting.
    arguments.Finish();
    return value;
}

void SetLanguage(const std::string& name) {
    if (!engine::Localization::SetLanguage(name)) throw Failure(fmt::format("unknown language \"{}\"", name));
}

void Set(Driver&, Arguments& arguments, Answer&) {
    switch (arguments.Choice<Topic>({"network", "ads", "store", "language"})) {
        // The order makes "off" position 0, hence false, and "on" true.
        case Topic::Network: return Network::Simulate(LastChoice<bool>(arguments, {"off", "on"}));
        case Topic::Ads:
            return Ads::Simulate(LastChoice<Ads::Simulation>(arguments, {"complete", "skip", "unavailable"}));
        case Topic::Store:
            return Store::Simulate(LastChoice<Store::Simulation>(arguments, {"succeed", "fail", "invalid"}));
        case Topic::Language: return SetLanguage(arguments.Rest("NAME"));
    }
}

}  // namespace

void AddWorldCommands(CommandTable& table) { table.Add("set", Set); }

}  // namespace playtest
