#pragma once

namespace engine {

[[noreturn]] void FailInvariant(const char* message, const char* file, int line);

}  // namespace engine

// Stops the program, in every build, when an invariant is broken. Not for bad data or missing devices.
#define ENSURE(condition, message) ((condition) ? void() : ::engine::FailInvariant(message, __FILE__, __LINE__))
