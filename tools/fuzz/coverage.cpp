#include <cstdint>

namespace {

constexpr uintptr_t kCounters = 1 << 17;

// libFuzzer reads whatever lies in this section as coverage.
[[gnu::section("__libfuzzer_extra_counters"), gnu::used]] uint8_t counters[kCounters];

}  // namespace

// GCC calls this at the start of every basic block. Places are counted from here, to be the same in every run.
extern "C" [[gnu::no_sanitize("address", "undefined")]] void __wrap___sanitizer_cov_trace_pc() {
    const auto place = reinterpret_cast<uintptr_t>(__builtin_return_address(0)) - reinterpret_cast<uintptr_t>(counters);
    // Only whether it was reached counts: how often differs with every frame that is run.
    counters[(place ^ (place / kCounters)) % kCounters] = 1;
}
