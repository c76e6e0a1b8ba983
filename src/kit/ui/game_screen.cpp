/*
 * Switches between full-screen views through the current-screen handle that UIManager holds.
 * Display hides the previous screen, finishes an outro of its own, then records itself and
 * activates its object. Hide leaves the handle alone, so the two calls are not mirror images.
 */
#include "kit/ui/game_screen.h"

#include "engine/ui/transition_player.h"
#include "menus/navigation/ui_manager.h"

namespace VARNOKGameKit {

void GameScreen::Display() {
    Handle<GameScreen>& current = UIManager::Instance()->CurrentScreen;
    // Displaying the current screen again must not make it hide itself.
    if (current && current.Get() != this) current->Hide();
    // Called back while still leaving, it leaves first: the outro would otherwise switch off the current screen.
    if (transitions && transitions->Playing() == TransitionPlayer::Phase::Outro) transitions->Complete();
    current = this;
    Self().SetActive(true);
}

void GameScreen::Hide() {
    if (!transitions) return Self().SetActive(false);
    // The object stays active while the outro plays; the callback switches it off.
    transitions->PlayOutro([this] { Self().SetActive(false); });
}

Routine GameScreen::WaitToExecute(float delay, std::function<void()> action) {
    return CallAfter(RealSeconds(delay), std::move(action));
}

void GameScreen::OnCreate() {
    list.emplace_back(this);
    transitions = Self().Get<TransitionPlayer>();
}

void GameScreen::OnDestroy() { std::erase(list, Handle<GameScreen>(this)); }

}  // namespace VARNOKGameKit
