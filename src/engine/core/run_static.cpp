#include "engine/core/run_static.h"

#include <vector>

namespace engine {
namespace {

struct Registration {
    void* holder;
    void (*reset)(void*);
};

std::vector<Registration>& Registrations() {
    static std::vector<Registration> registrations;
    return registrations;
}

}  // namespace

void detail::RegisterRunStatic(void* holder, void (*reset)(void*)) { Registrations().push_back({holder, reset}); }

void ResetRunStatics() {
    // A destructor may use another static and so bring it back; that one is then reset in its turn.
    while (!Registrations().empty()) {
        const Registration latest = Registrations().back();
        Registrations().pop_back();
        latest.reset(latest.holder);
    }
}

}  // namespace engine
