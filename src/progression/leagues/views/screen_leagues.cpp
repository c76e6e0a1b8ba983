/*
 * Shows a panel for each league and plays the unlock of a newly reached one. OnEnable fills the
 * panels and prepares a pending unlock; CheckUnlock, which needs those panels, then plays it. The
 * saved leagueUnlocked flag links the two steps.
 */
#include "progression/leagues/views/screen_leagues.h"

#include "app/loading/loader.h"
#include "engine/ui/snap_scroll_view.h"
#include "kit/save/save_manager.h"
#include "kit/sound/sound_manager.h"
#include "kit/ui/ui_button.h"
#include "progression/leagues/leagues_manager.h"
#include "progression/leagues/views/league_panel.h"

namespace VARNOKGameKit {
namespace {

constexpr float kUnlockSeconds = 1.5f;

}  // namespace

void Screen_Leagues::CheckUnlock() {
    GameSaveData& save = *SaveManager::currentSave;
    if (!save.leagueUnlocked) return;
    scroller->GoToPanel(LastReachedPanel());
    save.leagueActivated = true;
    save.leagueUnlocked = false;
    // The flags are saved before the animation starts, so leaving midway doesn't play the unlock
    // again.
    SaveManager::SaveGame();

    inputBlocker->SetActive(true);
    After(Seconds(kUnlockSeconds), [this] { inputBlocker->SetActive(false); });
    leaguePanels[LastReachedPanel()]->UnlockAnimation();
    LeaguesManager::Instance()->RefreshLeagueOffer();
}

void Screen_Leagues::PlaySelectedSound() { SoundManager::Instance()->PlayOnce("Select"); }

void Screen_Leagues::OnEnable() {
    btn_Back->OnClick.Subscribe(this, &Screen_Leagues::BackButton_OnClick);
    // The matches before the leagues leave the player in league 0, which has no panel and earns no trophies.
    if (SaveManager::currentSave->lastLeagueNumber == 0) LeaguesManager::Instance()->CompleteCurrentLeague();
    leaguePanels = leagueContainer->GetAllInChildren<LeaguePanel>();
    for (int index = 0; const Handle<LeaguePanel>& panel : leaguePanels) {
        panel->LeagueInfo = Loader::Instance()->GetLeagueInfo(index++);
        panel->Init();
    }

    const bool unlockPending = SaveManager::currentSave->leagueUnlocked;
    inputBlocker->SetActive(unlockPending);
    // This follows Init, which would otherwise be unable to switch the panel's look.
    if (unlockPending) leaguePanels[LastReachedPanel()]->PrepareUnlockAnimation();
    // A new league slides in from the one before it.
    After(NextFrame(), [this, unlockPending] { scroller->JumpToPanel(LastReachedPanel() - (unlockPending ? 1 : 0)); });
}

void Screen_Leagues::OnDisable() { btn_Back->OnClick.Unsubscribe(this, &Screen_Leagues::BackButton_OnClick); }

// League 1 is panel 0 and league 3 is panel 2; the lower bound covers a profile still in league 0.
int Screen_Leagues::LastReachedPanel() { return std::max(SaveManager::currentSave->lastLeagueNumber - 1, 0); }

}  // namespace VARNOKGameKit
