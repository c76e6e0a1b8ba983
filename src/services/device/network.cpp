/*
 * Walks the host's network interfaces until one qualifies, unless Simulate has stored an answer,
 * which then takes precedence.
 */
#include "services/device/network.h"

#include <optional>

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/run_static.h"

namespace services::Network {
namespace {

// Empty means that the host is asked; a stored false overrides it just as a stored true does.
engine::RunStatic<std::optional<bool>> simulated;

bool LeadsOutside(const ifaddrs& entry) {
    constexpr unsigned kWorking = IFF_UP | IFF_RUNNING;
    // An entry may have no address at all, and both working flags must be set, so an interface
    // that is up but not running does not count.
    if (!entry.ifa_addr || (entry.ifa_flags & IFF_LOOPBACK) || (entry.ifa_flags & kWorking) != kWorking) return false;
    return entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6;
}

bool HostIsConnected() {
    ifaddrs* entries = nullptr;
    // A host that will not say must not lock the player out.
    if (getifaddrs(&entries) != 0) return true;
    bool connected = false;
    for (const ifaddrs* entry = entries; entry && !connected; entry = entry->ifa_next) connected = LeadsOutside(*entry);
    freeifaddrs(entries);
    return connected;
}

}  // namespace

bool IsReachable() { return simulated->has_value() ? **simulated : HostIsConnected(); }

void Simulate(bool reachable) { *simulated = reachable; }

}  // namespace services::Network
