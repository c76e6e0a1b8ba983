#pragma once

#include <vector>

#include "kit/ui/game_screen.h"

namespace engine {
class SnapScrollView;
}

class LeaguePanel;

namespace VARNOKGameKit {

class UIButton;

// The ladder of leagues, one panel each from league 1 on. It celebrates a new league the first time it shows it.
class Screen_Leagues : public GameScreen {
public:
    Handle<UIButton> btn_Back;
    Handle<SnapScrollView> scroller;
    Handle<Object> inputBlocker;
    Handle<Object> leagueContainer;

    Event<> OnClickBack;

    // Plays the unlock that is waiting, if any, and saves that it has been seen.
    void CheckUnlock();
    void PlaySelectedSound();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BackButton_OnClick() { OnClickBack.Raise(); }
    static int LastReachedPanel();

    std::vector<Handle<LeaguePanel>> leaguePanels;
};

}  // namespace VARNOKGameKit
