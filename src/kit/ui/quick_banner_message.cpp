/*
 * Shows a line of text as a popup and takes it down after a set time.
 */
#include "kit/ui/quick_banner_message.h"

#include "engine/ui/text_label.h"
#include "kit/ui/ui_utils.h"

namespace VARNOKGameKit {

void QuickBannerMessage::Display(const std::string& message) {
    // Stops the timers of the previous message, which would otherwise cut this one short.
    StopRoutines();
    // DisplayPopup returns early while the popup counts as displayed, so that state is cleared
    // first.
    HidePopup();
    UIUtils::DisplayAndHidePopup(this, displayDuration);
    messageText->SetText(message);
    After(Seconds(displayDuration), [this] { Hide(); });
}

void QuickBannerMessage::Hide() {
    Self().SetActive(false);
    OnBannerHide.Raise();
}

}  // namespace VARNOKGameKit
