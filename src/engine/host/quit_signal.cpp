/*
 * The handler only sets a flag, which Received polls, because very little is allowed inside a
 * signal handler.
 */
#include "engine/host/quit_signal.h"

#include <csignal>

namespace engine::QuitSignal {
namespace {

volatile std::sig_atomic_t received = 0;

}  // namespace

void Listen() {
    // The flags are zero and so lack SA_RESTART, which would make an interrupted read carry on by
    // itself.
    struct sigaction action {};
    action.sa_handler = [](int) { received = 1; };
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool Received() { return received != 0; }

}  // namespace engine::QuitSignal
