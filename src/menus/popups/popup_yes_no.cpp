/*
 * Asks a question whose two buttons are hooked up by Init and released when the popup hides, so
 * Init must come before each display.
 */
#include "menus/popups/popup_yes_no.h"

#include "engine/ui/localized_label.h"
#include "kit/ui/ui_button.h"

namespace VARNOKGameKit {

void PopupYesNo::Init(const std::string& title, const std::string& message, Callback onYes, Callback onNo) {
    onYesAction = std::move(onYes);
    onNoAction = std::move(onNo);
    text_title->SetTerm(title);
    text_info->SetTerm(message);
    // A second Init without a hide in between would otherwise leave each button subscribed twice.
    UnhookButtons();
    if (!onYesAction) return;
    yesButton->OnClick.Subscribe(this, &PopupYesNo::YesButton_OnClick);
    noButton->OnClick.Subscribe(this, &PopupYesNo::NoButton_OnClick);
}

void PopupYesNo::Init(const std::string& title, const std::string& message, const std::string& formatArgument,
                      Callback onYes, Callback onNo) {
    Init(title, message, std::move(onYes), std::move(onNo));
    // The first Init has set the plain message; this sets it again with the argument filled in.
    text_info->SetTerm(message, {formatArgument});
}

void PopupYesNo::HidePopup() {
    Popup::HidePopup();
    UnhookButtons();
}

// The action is a copy, so it outlives a change to the stored ones while it runs.
void PopupYesNo::Answer(Callback action) {
    if (action) action();
    HidePopup();
}

void PopupYesNo::UnhookButtons() {
    yesButton->OnClick.Unsubscribe(this, &PopupYesNo::YesButton_OnClick);
    noButton->OnClick.Unsubscribe(this, &PopupYesNo::NoButton_OnClick);
}

}  // namespace VARNOKGameKit
