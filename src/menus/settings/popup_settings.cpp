/*
 * Shows the stored settings on three switches and applies a change as soon as a switch is pressed:
 * to the sound or haptics service, to the profile and to the disk. The handlers are subscribed
 * while the popup is enabled and removed when it is disabled. The restore of purchases runs apart
 * from this, as a request whose answer comes later through a callback.
 */
#include "menus/settings/popup_settings.h"

#include "engine/text/localization.h"
#include "kit/feedback/haptic_manager.h"
#include "kit/save/save_manager.h"
#include "kit/sound/sound_manager.h"
#include "kit/ui/toggle_button.h"
#include "kit/ui/ui_button.h"
#include "menus/popups/popup_manager.h"
#include "services/publisher/privacy.h"
#include "services/publisher/store.h"

namespace VARNOKGameKit {

void PopupSettings::OnEnable() {
    Popup::OnEnable();
    // The switches take their stored values before anything is subscribed, so setting them cannot
    // run the handlers below.
    ShowSwitches();
    toggleSFX->OnDown.Subscribe(this, &PopupSettings::SwitchSounds);
    toggleBGM->OnDown.Subscribe(this, &PopupSettings::SwitchMusic);
    toggleVibrations->OnDown.Subscribe(this, &PopupSettings::SwitchVibrations);
    btnPrivacyPolicy->OnClick.Subscribe(this, [] { services::Privacy::ShowScreen(); });
    btnRestorePurchases->OnClick.Subscribe(this, &PopupSettings::RestorePurchases);
}

void PopupSettings::OnFirstFrame() {
    HapticManager::Instance()->EnabledHaptic(SaveManager::currentSave->vibrationsEnabled);
}

void PopupSettings::OnDisable() {
    Popup::OnDisable();
    // Undoes the subscriptions of OnEnable, which would otherwise be made again at the next
    // opening. Removing by owner also covers the privacy button's lambda, which has no method to
    // name.
    for (const auto& toggle : {toggleSFX, toggleBGM, toggleVibrations}) toggle->OnDown.UnsubscribeAll(this);
    for (const auto& button : {btnPrivacyPolicy, btnRestorePurchases}) button->OnClick.UnsubscribeAll(this);
}

void PopupSettings::ShowSwitches() {
    const GameSaveData& profile = *SaveManager::currentSave;
    toggleSFX->EnableToggle(profile.soundsEnabled);
    toggleBGM->EnableToggle(profile.musicEnabled);
    toggleVibrations->EnableToggle(profile.vibrationsEnabled);
}

void PopupSettings::SwitchSounds(bool on) {
    // The switch knows two volumes, full and silent.
    SoundManager::Instance()->SetSFXVolume(on ? 1.0f : 0.0f);
    SaveManager::currentSave->soundsEnabled = on;
    SaveManager::SaveGame();
}

void PopupSettings::SwitchMusic(bool on) {
    SoundManager::Instance()->SetMusicVolume(on ? 1.0f : 0.0f);
    SaveManager::currentSave->musicEnabled = on;
    SaveManager::SaveGame();
}

// The haptics service saves the profile.
void PopupSettings::SwitchVibrations(bool on) {
    // The profile has to hold the new value before the call below, because that call saves it.
    SaveManager::currentSave->vibrationsEnabled = on;
    HapticManager::Instance()->EnabledHaptic(on);
}

void PopupSettings::RestorePurchases() {
    // Disables the button until the answer comes, so it cannot send a second request meanwhile.
    ShowRestoring(true);
    services::Store::RestorePurchases([self = Handle<PopupSettings>(this)](bool succeeded) {
        // An answer that arrives after the popup is gone is dropped.
        if (self) self->OnRestoreAnswered(succeeded);
    });
}

void PopupSettings::OnRestoreAnswered(bool succeeded) {
    PopupManager::Instance()->DisplayInfo(Localization::Translate(succeeded ? "purchasesrestored" : "couldnotrestore"));
    // Success and failure both bring the button back, so a failed restore can be tried again.
    ShowRestoring(false);
}

void PopupSettings::ShowRestoring(bool restoring) {
    purchaseRestore_normal->SetActive(!restoring);
    purchaseRestore_restoring->SetActive(restoring);
    btnRestorePurchases->Enable(!restoring);
}

}  // namespace VARNOKGameKit
