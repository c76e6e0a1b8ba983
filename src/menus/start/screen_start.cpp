/*
 * Runs the main menu: wires its buttons once, lays itself out with or without the card game, and
 * starts a match. Enabling refreshes the layout and the boosters, while Display prepares each
 * visit, with the name, the tutorial that is due and a cleared start flag. Play goes through the
 * connectivity check before it raises OnClickStart, and after that further presses do nothing
 * until the next visit.
 */
#include "menus/start/screen_start.h"

#include "app/app.h"
#include "app/internet_checker.h"
#include "engine/ui/ui_tween.h"
#include "kit/save/save_manager.h"
#include "kit/sound/sound_manager.h"
#include "kit/ui/view_helpers.h"
#include "menus/navigation/ui_manager.h"
#include "menus/popups/popup_manager.h"
#include "menus/tutorial/popup_confirmation_tuto.h"
#include "menus/tutorial/ui_tutorial_manager.h"
#include "progression/consumables/views/popup_consumables.h"
#include "progression/shop/views/screen_shop.h"

namespace VARNOKGameKit {

void Screen_Start::OnCreate() {
    GameScreen::OnCreate();
    for (const auto& replay : {btn_Tuto_Meta, btn_Tuto_Control}) {
        replay->OnClick.Subscribe(this, [] {
            PopupManager::Instance()->DisplayPopup(PopupManager::Instance()->Popups().popupConfirmationTuto);
        });
    }
    for (const auto& start : {btn_Start, btn_StartControl, btn_Start_Tuto})
        start->OnClick.Subscribe(this, &Screen_Start::Play);
    btn_shop->OnClick.Subscribe(this, [] { UIManager::Instance()->GameScreens().screenShop->Display(); });
    btn_Consumables->OnClick.Subscribe(
        this, [] { PopupManager::Instance()->DisplayPopup(PopupManager::Instance()->Popups().popupConsumables); });
    App::Instance()->OnStaminaConsumableValueChanged.Subscribe(this, &Screen_Start::ShowBoosterCount);
}

void Screen_Start::OnEnable() {
    ShowLayout(App::Instance()->MetaEnabled);
    ShowBoosters();
    // The boosters can be shown without the card game, but their tutorial starts only with it.
    const bool boostersAreNew =
        App::Instance()->AreConsumablesEnabled() && !SaveManager::currentSave->consumablesTutorialDone;
    if (App::Instance()->MetaEnabled && boostersAreNew) UITutorialManager::Instance()->StartConsumablesTutorial();
}

void Screen_Start::ShowBoosters() {
    constexpr float kFadeSeconds = 0.25f;
    SetShown(consumablesGroup, App::Instance()->AreConsumablesEnabled());
    // A fade still under way is dropped, so that it does not pull against the new one, which
    // starts from transparent again.
    Tween::KillAll(consumablesGroup);
    UiTween::Fade(consumablesGroup, 1.0f, kFadeSeconds).From(0.0f);
    ShowBoosterCount();
}

void Screen_Start::ShowBoosterCount() {
    SetText(txtConsumablesCount, SaveManager::currentSave->staminaConsumableCount);
}

void Screen_Start::ShowLayout(bool meta) {
    // The parent is switched rather than the button, so whatever else stands under it comes and
    // goes too.
    SetShown(btn_Start->Self().Parent(), meta);
    SetShown(uiLootboxes, meta);
    SetShown(packBillboards, meta);
    SetShown(btn_Tuto_Meta, meta);
    SetShown(btn_Tuto_Control, !meta);
    SetShown(btn_StartControl->Self().Parent(), !meta);
    SetShown(btn_shop, !meta);
    SetShown(upgradePanelObject, !meta);
}

// It may be displayed while it is already on, without being enabled again, so each visit begins here.
void Screen_Start::Display(bool isTutorial) {
    GameScreen::Display();
    const GameSaveData& profile = *SaveManager::currentSave;
    hasClickedStart = false;
    // Until the tutorial is done, this screen does not start the main music.
    if (profile.doneTutorial) SoundManager::Instance()->PlayMainMusic();
    if (App::Instance()->MetaEnabled) StartDueTutorial();
    tutorialObject->SetActive(isTutorial);
    matchObject->SetActive(!isTutorial);
    if (!isTutorial) crossPromotion->Show();
    SetText(txtPlayerName, profile.playerName);
    // Tests for equality, so the hint belongs to a single level: with a minimum of 5 it shows at
    // 5, but not at 4 or 6.
    txtPlay1MoreMatch->SetActive(profile.currentLevel == UIManager::Instance()->minLevelToUnlockLeagues);
}

// Starts one tutorial at most, in the order chest, upgrade, equip. While the chest tutorial is not
// done the later ones wait, even when no chest has been obtained yet and so nothing starts.
void Screen_Start::StartDueTutorial() {
    const GameSaveData& profile = *SaveManager::currentSave;
    UITutorialManager& guide = *UITutorialManager::Instance();
    if (!profile.lootboxTutorialDone) {
        if (profile.firstLootboxObtained) guide.StartLootboxTutorial();
    } else if (!profile.upgradeTutorialDone) {
        guide.StartUpgradeTutorial();
    } else if (!profile.equipTutorialDone) {
        guide.StartEquipTutorial(false);
    }
}

void Screen_Start::Hide() {
    GameScreen::Hide();
    crossPromotion->Hide();
}

void Screen_Start::Play() {
    if (hasClickedStart) return;
    InternetChecker::Instance()->TryStartGame([this] {
        // Set once the check has passed, not at the press, so that a failed check leaves the start
        // buttons working.
        hasClickedStart = true;
        OnClickStart.Raise();
    });
}

}  // namespace VARNOKGameKit
