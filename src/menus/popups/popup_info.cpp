/*
 * Opens the popup, then writes the given text into its label.
 */
#include "menus/popups/popup_info.h"

#include "engine/ui/text_label.h"

namespace VARNOKGameKit {

void PopupInfo::Display(const std::string& message, InformationType /*type*/) {
    DisplayPopup();
    text_info->SetText(message);
}

}  // namespace VARNOKGameKit
