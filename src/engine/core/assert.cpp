/*
 * Logs the broken invariant with its file and line, then aborts the process.
 */
#include "engine/core/assert.h"

#include <cstdlib>

#include "engine/core/log.h"

namespace engine {

void FailInvariant(const char* message, const char* file, int line) {
    Log::Error("{}:{}: {}", file, line, message);
    std::abort();
}

}  // namespace engine
