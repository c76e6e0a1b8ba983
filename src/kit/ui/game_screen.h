#pragma once

#include <functional>
#include <vector>

#include "kit/prelude.h"

namespace engine {
class TransitionPlayer;
}

namespace VARNOKGameKit {

// A full-screen view. At most one is current, and showing one hides the one before.
// Overrides of the hooks, Display and Hide call these first.
class GameScreen : public Component {
public:
    // Every screen that exists, shown or not.
    static inline std::vector<Handle<GameScreen>> list;

    virtual void Display();
    // Deactivates it after its outro. It stays the current screen until another is displayed.
    virtual void Hide();

    // In real seconds.
    static Routine WaitToExecute(float delay, std::function<void()> action);

protected:
    void OnCreate() override;
    void OnDestroy() override;

    // Optional.
    Handle<TransitionPlayer> transitions;
};

}  // namespace VARNOKGameKit
