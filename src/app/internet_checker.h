#pragma once

#include <functional>

#include "kit/singleton.h"

namespace Volley {

// Tells the player when the device has no network: at start, and again at each dismissal for as long as that lasts.
class InternetChecker : public Singleton<InternetChecker> {
public:
    void CheckInternet();

    // Calls the action, unless remote configuration wants a connection for matches and there is none.
    void TryStartGame(const std::function<void()>& onOK);

private:
    void OnFirstFrame() override { CheckInternet(); }
    void PopupNoInternet_OnCheckConnection();
    Routine RecheckIfReplaced();
};

}  // namespace Volley
