#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/core/data_node.h"
#include "engine/core/event.h"

// The publisher's services: configuration, analytics, advertising, the store, privacy and cross-promotion.
// These are local stand-ins that never touch a network. Each one works, with defaults, before Initialize too.
namespace services::Publisher {

struct Settings {
    // Where the analytics and the store's receipts go. Empty: nothing is written.
    std::filesystem::path dataDirectory;
    // See RemoteConfig::ReadFile.
    std::optional<engine::DataNode> remoteConfig;
};

// Once a run.
void Initialize(const Settings& settings = {});
bool IsInitialized();

namespace detail {
engine::Event<>& OnInitialized();
}

// Calls the owner's method or lambda once: when initialisation finishes, or at once if it already has.
template <class Owner, class Handler>
void WhenInitialized(Owner* owner, Handler handler) {
    engine::Event<> now;
    (IsInitialized() ? now : detail::OnInitialized()).Subscribe(owner, std::move(handler));
    now.Raise();
}

// The player can use the game's menu for the first time in this run.
void NotifyGameInteractable();

}  // namespace services::Publisher
