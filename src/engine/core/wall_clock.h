#pragma once

#include <chrono>
#include <functional>

namespace engine {

// A moment in UTC; its count since the epoch is Unix milliseconds.
using Moment = std::chrono::sys_time<std::chrono::milliseconds>;

// The date and time of day. It is handed to the engine, and may jump either way. Game code reads no other.
namespace WallClock {

using Source = std::function<Moment()>;

Moment Now();
// What the host's time zone adds to UTC at that moment.
std::chrono::seconds LocalOffset(Moment moment);

// The host's own clock, which is the source until the run sets another.
Moment SystemNow();
void SetSource(Source source);

}  // namespace WallClock
}  // namespace engine
