/*
 * Runs the start of the application and the saving of its profile. The first frame loads the
 * profile, applies the remote settings to the game's own flags and then starts the first loading;
 * later frames refresh the copy of the level. Pausing and quitting both save, through a guard that
 * waits for the load. The remote records must hold their final values before the first frame,
 * because they are copied once and later changes to them are not followed.
 */
#include "app/app.h"

#include "app/config/remote_config_loader.h"
#include "app/dynamic_resolution.h"
#include "app/loading/loader.h"
#include "kit/save/save_manager.h"
#include "menus/scene/main_menu_scene_manager.h"
#include "menus/tutorial/tutorial_manager.h"
#include "progression/ads/ads_manager.h"
#include "progression/leagues/leagues_manager.h"
#include "services/device/network.h"

namespace Volley {

Handle<Camera> App::MainMenuCamera() {
    const auto menu = MainMenuSceneManager::Instance();
    return menu ? menu->MainMenuCamera() : nullptr;
}

bool App::AreConsumablesEnabled() const {
    constexpr int kFirstLeagueWithBoosters = 2;
    // Both conditions must hold: with the flag on, a profile at league 1 still gets false and one
    // at league 2 gets true.
    return ConsumablesEnabled && SaveManager::currentSave->lastLeagueNumber >= kFirstLeagueWithBoosters;
}

bool App::InternetIsConnected() { return services::Network::IsReachable(); }

void App::OnFirstFrame() {
    SaveManager::LoadGame();
    profileLoaded_ = true;
    // Taken before InitSaveData, so that the first-launch check and the league data see the
    // profile as the shortcut left it.
    if (unlockAllLeagues) UnlockAllLeagues();
    InitSaveData();
    CopyRemoteFlags();
    SwitchDynamicResolution();
    if (!loader) return;
    screenLoading->SetActive(true);
    loader->StartFirstLoading();
}

void App::OnFrame() { currentLevel = SaveManager::currentSave->currentLevel; }

void App::OnAppPause(bool) { SaveLoadedProfile(); }

void App::OnAppQuit() { SaveLoadedProfile(); }

void App::InitSaveData() {
    // The list of leagues must not be empty, since its first entry becomes the selection.
    _gameInfos.currentLeagueSelected = leaguesManager->AllLeagues().front();
    _gameInfos.isTutorial = SaveManager::currentSave->IsFirstLaunch();
    leaguesManager->InitLeaguesDatas();
}

void App::CopyRemoteFlags() {
    const GameConfiguration& remote = *RemoteConfigLoader::GameConfiguration;
    _gameInfos.scoreToWin = remote.scoreToWin;
    _gameInfos.statUpgradeMultiplier = remote.statUpgradeMultiplier;
    MetaEnabled = remote.metaEnabled;
    ConsumablesEnabled = remote.consumablesEnabled;
    StatsAdditionalEffectsEnabled = remote.statsAdditionalEffectsEnabled;
    ImprovedAI = remote.improvedAI;
    ImprovedBlock = remote.improvedBlock;
    AdsManager::Instance()->FsBeforeEndScreen = remote.fsBeforeEndScreen;
    if (const auto tutorials = TutorialManager::Instance())
        tutorials->PreLeagueBotsEnabled = remote.preLeagueBotsEnabled;
}

void App::SwitchDynamicResolution() {
    const DynamicResolutionConfiguration& remote = *RemoteConfigLoader::DynamicResolutionConfiguration;
    // Disable also puts the picture back to full scale where the platform is supported.
    if (!remote.isEnabledOnAndroid) return DynamicResolution::Disable();
    DynamicResolution::Enable();
    DynamicResolution::SetTargetFramerate(remote.targetFPS);
}

// Until the load, the running profile is a blank one that must not replace the player's.
void App::SaveLoadedProfile() const {
    if (profileLoaded_) SaveManager::SaveGame();
}

}  // namespace Volley
