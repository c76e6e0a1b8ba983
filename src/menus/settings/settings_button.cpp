/*
 * Opens the settings popup through the popup manager when its button is pressed. The subscription
 * lasts from enabling to disabling, so a disabled component does not react to a press.
 */
#include "menus/settings/settings_button.h"

#include "kit/ui/ui_button.h"
#include "menus/popups/popup_manager.h"
#include "menus/settings/popup_settings.h"

namespace VARNOKGameKit {

void SettingsButton::OnEnable() { btn_Settings->OnClick.Subscribe(this, &SettingsButton::Btn_Settings_OnClick); }

void SettingsButton::OnDisable() { btn_Settings->OnClick.Unsubscribe(this, &SettingsButton::Btn_Settings_OnClick); }

void SettingsButton::Btn_Settings_OnClick() {
    PopupManager& popups = *PopupManager::Instance();
    popups.DisplayPopup(popups.Popups().popupSettings);
}

}  // namespace VARNOKGameKit
