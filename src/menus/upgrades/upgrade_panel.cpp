/*
 * Sells the three stat upgrades and keeps their rows in step with the save. A gold purchase pays
 * the price and a video purchase uses up the one video chance; both end in LevelUp, which raises
 * the level in the current save, refreshes the rows and saves the game. The chance,
 * _rvOpportunity, is there at the start and comes back when a match ends, won or lost.
 */
#include "menus/upgrades/upgrade_panel.h"

#include "app/app.h"
#include "app/config/remote_config_loader.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_utils.h"
#include "kit/ui/view_helpers.h"
#include "match/referee/level_manager.h"
#include "menus/navigation/ui_manager.h"
#include "menus/scene/main_menu_scene_manager.h"
#include "progression/ads/ads_manager.h"
#include "services/publisher/ads.h"

namespace Volley {
namespace {

using Upgrade = UpgradePanel::Upgrade;

constexpr int kLevelsInLeaguesBeforeVideos = 2;
// These three arrays and the panel's rows are indexed by the enum's value, so they must keep the
// order of Upgrade.
constexpr std::array kUpgrades{Upgrade::Strength, Upgrade::Speed, Upgrade::Stamina};
constexpr std::array kPlacements{"upgrade_strength", "upgrade_speed", "upgrade_stamina"};
constexpr std::array kLevels{&GameSaveData::strengthUpgradeLevel, &GameSaveData::speedUpgradeLevel,
                             &GameSaveData::staminaUpgradeLevel};

size_t IndexOf(Upgrade upgrade) { return static_cast<size_t>(upgrade); }
int& LevelOf(Upgrade upgrade) { return (*SaveManager::currentSave).*kLevels[IndexOf(upgrade)]; }

}  // namespace

void UpgradePanel::OnCreate() {
    for (const Upgrade upgrade : kUpgrades) {
        rows[IndexOf(upgrade)].button->OnClick.Subscribe(this, [this, upgrade] { BuyForGold(upgrade); });
        rows[IndexOf(upgrade)].buttonRV->OnClick.Subscribe(this, [this, upgrade] { BuyForVideo(upgrade); });
    }
    for (auto* matchEnd : {&LevelManager::OnLevelCompleted, &LevelManager::OnLevelFailed}) {
        matchEnd->Subscribe(this, [this] { _rvOpportunity = true; });
    }
    staminaPanel->SetActive(RemoteConfigLoader::GameConfiguration->staminaEnabled);
}

void UpgradePanel::OnEnable() { UpdateValues(); }

int UpgradePanel::CalculateCost(int level) const {
    if (level <= 0) return baseUpgradeCost;
    // With the default settings level 0 costs 100, level 1 costs 100 * 1.5^2 = 225, and level 3
    // costs 506, rounded from 506.25.
    return RoundToInt(static_cast<float>(baseUpgradeCost) *
                      std::pow(upgradeCostMultiplier, static_cast<float>(level) + 1.0f));
}

void UpgradePanel::UpdateValues() {
    const GameSaveData& profile = *SaveManager::currentSave;
    // If leagues open at level 5, videos start at level 8, the first one above 5 + 2.
    const bool videos = _rvOpportunity && profile.currentLevel > UIManager::Instance()->minLevelToUnlockLeagues +
                                                                     kLevelsInLeaguesBeforeVideos;
    bool anyVideo = false;
    for (const Upgrade upgrade : kUpgrades) {
        const Row& row = rows[IndexOf(upgrade)];
        const int cost = CalculateCost(LevelOf(upgrade));
        const bool affordable = profile.currentGolds >= cost;
        SetTerm(row.level, "level", {int64_t{LevelOf(upgrade)} + 1});
        SetText(row.cost, UIUtils::KiloFormat(cost));
        row.upgradeArrow->SetActive(affordable);
        row.button->Enable(affordable);
        SetShown(row.buttonRV, videos && !affordable);
        anyVideo |= videos && !affordable;
    }
    // Reported once for a refresh, however many rows offer a video.
    if (anyVideo) services::Ads::NotifyRewardedButtonShown("upgrade");
}

void UpgradePanel::BuyForGold(Upgrade upgrade) {
    const int cost = CalculateCost(LevelOf(upgrade));
    if (SaveManager::currentSave->currentGolds < cost) return;
    App::Instance()->RemoveGolds(cost);
    LevelUp(upgrade);
}

void UpgradePanel::BuyForVideo(Upgrade upgrade) {
    const auto watched = [panel = Handle(*this), upgrade](bool completed) {
        // The answer comes later, so the chance is checked again: it pays for one level at most.
        if (!completed || !panel->_rvOpportunity) return;
        // The chance must go before LevelUp, whose UpdateValues would otherwise offer and report
        // the videos again.
        panel->DisableRVs();
        panel->LevelUp(upgrade);
    };
    AdsManager::Instance()->ShowRewardedVideo(watched, kPlacements[IndexOf(upgrade)]);
}

void UpgradePanel::LevelUp(Upgrade upgrade) {
    // Adding 1.0 makes the sum a double, so the largest int does not overflow before the rounding.
    LevelOf(upgrade) = RoundToInt(LevelOf(upgrade) + 1.0);
    UpdateValues();
    if (const auto scene = MainMenuSceneManager::Instance()) scene->NotifyUpgradePlayer();
    SaveManager::SaveGame();
}

void UpgradePanel::DisableRVs() {
    _rvOpportunity = false;
    for (const Row& row : rows) SetShown(row.buttonRV, false);
}

}  // namespace Volley
