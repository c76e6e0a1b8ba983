/*
 * Wires the two buttons: cancel just hides the popup, while yes calls UIManager's OnClickTuto
 * first and then hides it.
 */
#include "menus/tutorial/popup_confirmation_tuto.h"

#include "kit/ui/ui_button.h"
#include "menus/navigation/ui_manager.h"

namespace VARNOKGameKit {

void PopupConfirmationTuto::OnCreate() {
    Popup::OnCreate();
    btn_cancel->OnClick.Subscribe(this, [this] { HidePopup(); });
    btn_yes->OnClick.Subscribe(this, [this] {
        UIManager::Instance()->OnClickTuto();
        HidePopup();
    });
}

}  // namespace VARNOKGameKit
