/*
 * Lets the player pick a colour, which goes through UIManager into the save and is read back from
 * there for display.
 */
#include "menus/profile/color_switch_panel.h"

#include "engine/ui/image.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "menus/navigation/ui_manager.h"

namespace VARNOKGameKit {

void ColorSwitchPanel::OnCreate() {
    // The object needs at least one child, as front() has no meaning on an empty list.
    colorPanel = Self().Children().front();
    for (const Handle<UIButton>& button : colorSwitchButtons) {
        button->OnClickStatic.Subscribe(this, &ColorSwitchPanel::ColorButton_OnClick);
    }
}

void ColorSwitchPanel::ColorButton_OnClick(UIButton& button) {
    UIManager::Instance()->NotifyCharacterColorSwitch(button.Self().Get<ColorButton>()->colorType);
    // This must follow the notification, which writes the colour that ShowColor reads.
    ShowColor();
    SetOpen(false);
}

void ColorSwitchPanel::SetOpen(bool open) {
    isActive = open;
    colorPanel->SetActive(open);
}

void ColorSwitchPanel::ShowColor() {
    imgMainColor->color = characterColors.list.at(SaveManager::currentSave->currentPlayerColor).color;
}

}  // namespace VARNOKGameKit
