/*
 * Fills a popup from an offer and holds the callback that its confirm button runs before the popup
 * closes. Init replaces both the texts and the callback, so it belongs before each showing.
 */
#include "progression/shop/views/popup_confirmation.h"

#include "kit/ui/ui_button.h"
#include "kit/ui/view_helpers.h"
#include "progression/shop/purchase_config.h"

namespace VARNOKGameKit {

void PopupConfirmation::Init(const PurchaseConfig& config, int amount, int price,
                             std::function<void()> confirmationCallback) {
    SetTerm(_txtTitle, config.ID);
    SetText(_txtAmount, amount);
    SetShown(_txtAmount, amount > 0);
    SetText(_txtPrice, price);
    _imgIcon->SetSprite(config.Icon);
    _confirmationCallback = std::move(confirmationCallback);
}

void PopupConfirmation::OnCreate() {
    Popup::OnCreate();
    _btnConfirm->OnClick.Subscribe(this, &PopupConfirmation::Confirm);
}

void PopupConfirmation::Confirm() {
    if (!IsDisplayed()) return;
    // Emptied before the call, so a second tap during it finds nothing to run.
    if (const auto callback = std::exchange(_confirmationCallback, {})) callback();
    HidePopup();
}

}  // namespace VARNOKGameKit
