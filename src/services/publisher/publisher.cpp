/*
 * Starts the publisher's services in order: the remote configuration, then the files for analytics
 * and receipts, then the announcement. Handlers waiting for initialisation therefore find the
 * configuration and files already set up.
 */
#include "services/publisher/publisher.h"

#include "engine/core/run_static.h"
#include "engine/core/time.h"
#include "services/publisher/analytics.h"
#include "services/publisher/remote_config.h"
#include "services/publisher/store.h"

namespace services::Publisher {
namespace {

struct PublisherState {
    bool initialized = false;
    engine::Event<> onInitialized;
};

engine::RunStatic<PublisherState> state;

}  // namespace

void Initialize(const Settings& settings) {
    ENSURE(!state->initialized, "the publisher's services are initialised once a run");
    if (settings.remoteConfig) RemoteConfig::Set(*settings.remoteConfig);
    if (!settings.dataDirectory.empty()) {
        Analytics::WriteTo(settings.dataDirectory / "analytics.jsonl");
        Store::KeepReceiptsIn(settings.dataDirectory / "receipts.txt");
    }
    // Set before the event is raised, so that a handler which itself calls WhenInitialized is
    // served at once and does not wait for an event already under way.
    state->initialized = true;
    state->onInitialized.Raise();
}

bool IsInitialized() { return state->initialized; }

engine::Event<>& detail::OnInitialized() { return state->onInitialized; }

void NotifyGameInteractable() {
    Analytics::CustomEvent("game_interactable", {{"seconds_since_start", engine::Time::RealNow()}});
}

}  // namespace services::Publisher
