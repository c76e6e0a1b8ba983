#pragma once

// Turns SIGINT, SIGTERM and SIGHUP into a request to quit in good order. A second signal of a kind kills as usual.
namespace engine::QuitSignal {

// A blocking read fails when a signal arrives, so that its caller can notice.
void Listen();

bool Received();

}  // namespace engine::QuitSignal
