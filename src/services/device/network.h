#pragma once

// Whether the device has a network at all. No server is ever contacted.
namespace services::Network {

// True when an interface other than the loopback is up and has an address.
bool IsReachable();

// From now on, for the rest of the run, the host's interfaces are ignored.
void Simulate(bool reachable);

}  // namespace services::Network
