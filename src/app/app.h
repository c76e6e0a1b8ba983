#pragma once

#include "app/game_infos.h"
#include "kit/singleton.h"

class LeaguesManager;

namespace engine {
class Camera;
}

namespace Volley {

class Loader;

// The root of the application object: it loads the profile, saves it when the game is paused or closed, and keeps
// the wallet and the feature flags.
class App : public Singleton<App> {
public:
    // The profile is loaded before any other first-frame call reads it.
    static constexpr int kCallOrder = -100;

    // Without one it only keeps the profile and the wallet, and loads no scene.
    Handle<Loader> loader;
    Handle<LeaguesManager> leaguesManager;
    Handle<Object> screenLoading;
    int currentLevel = 1;  // A copy of the profile's, refreshed every frame.

    // Takes that shortcut as soon as the profile is loaded.
    bool unlockAllLeagues = false;

    bool MetaEnabled = true;
    bool ConsumablesEnabled = true;
    bool StatsAdditionalEffectsEnabled = true;
    bool ImprovedAI = true;
    bool ImprovedBlock = true;
    bool JustUnlockedLeague = false;

    // Each carries the amount that was asked for, a positive one for removals too. The total is in the profile.
    Event<int> OnGoldValueChanged;
    Event<int> OnGemValueChanged;
    Event<int> OnTrophyValueChanged;
    Event<int> OnStaminaConsumableValueChanged;

    GameInfos& GameInfo() { return _gameInfos; }
    // Empty during a match.
    static Handle<Camera> MainMenuCamera();
    bool AreConsumablesEnabled() const;
    static bool InternetIsConnected();

    // A balance stops at zero and at the largest int. An amount of 0 does nothing. None of these saves.
    void AddGolds(int amount);
    void RemoveGolds(int amount);
    void AddGems(int amount);
    void RemoveGems(int amount);
    void AddTrophies(int amount);
    void RemoveTrophies(int amount);
    void AddStaminaConsumable(int amount);
    void RemoveStaminaConsumable(int amount);

    // For the makers: each puts the profile past the first tutorials and at that league, and saves it.
    void UnlockAllLeagues();
    void UnlockLeague1();
    void UnlockLeague2();
    void UnlockLeague5();

private:
    enum class Direction { Gain = 1, Loss = -1 };

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    void InitSaveData();
    void CopyRemoteFlags();
    static void SwitchDynamicResolution();
    void SaveLoadedProfile() const;

    void ChangeGolds(int amount, Direction direction);
    void ChangeGems(int amount, Direction direction);
    void ChangeStaminaConsumables(int amount, Direction direction);
    static bool Change(int& balance, int amount, Direction direction);

    GameInfos _gameInfos;
    bool profileLoaded_ = false;
};

}  // namespace Volley
