#pragma once

// Turns SIGINT, SIGTERM and SIGHUP into a request to quit in good order.
namespace engine::QuitSignal {

// A blocking read fails when a signal arrives, so that its caller can notice.
void Listen();

bool Received();

}  // namespace engine::QuitSignal
