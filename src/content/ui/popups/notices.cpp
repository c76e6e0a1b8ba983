/*
 * Builds the short messages of the notices layer: one banner whose text is filled in later, and a
 * set of fixed messages. Both use the same strip of icon and text. The banner slides in and out by
 * transitions set up here, while QuickInfoPopup receives a hidden strip for each message.
 */
#include "content/ui/popups/general_popups.h"
#include "engine/ui/safe_area.h"
#include "kit/ui/quick_banner_message.h"
#include "kit/ui/quick_info_popup.h"

namespace Widgets {
namespace {

Widget Strip(Widget parent, std::string name, std::string_view icon) {
    const Widget strip = Row(parent, std::move(name)).Look(Looks::DarkPanel()).Size(960.0f, 190.0f);
    Icon(strip.Pad({40.0f, 16.0f, 44.0f, 0.0f}), icon, 110.0f);
    return strip;
}

Widget StripText(Widget strip, std::string name, const Words& words) {
    // Flex lets the text take the width that the icon leaves in the strip.
    return Paragraph(strip, std::move(name), words, Styles::kStrong).Flex().Height(140.0f);
}

Widget QuickMessage(Widget panel, std::string name, std::string_view icon, const Words& words) {
    const Widget strip = Strip(panel, std::move(name), icon).Hidden();
    StripText(strip, "Text", words);
    return strip;
}

}  // namespace

// The banner is switched off without an outro, so its intro takes it back out just before.
void AddBanner(const UiLayers& ui) {
    const Widget root = FrameRoot(ui.notices, "QuickBannerMessage");
    root.Add<SafeArea>();
    QuickBannerMessage& banner = root.Add<QuickBannerMessage>();
    ui.gamePopups.quickBannerMessage = banner;

    const Widget strip = Strip(root, "Strip", "icons/ball").At(Anchor::kTop, {0.0f, -190.0f});
    banner.messageText = StripText(strip, "messageText", {});

    constexpr float kSlideSeconds = 0.35f;
    // This pose, 300 above the resting place and fully transparent, is both where the strip comes
    // from and where it goes.
    const UiPose above{.shift = {0.0f, 300.0f}, .alpha = 0.0f};
    TransitionPlayer& transitions = root.Add<TransitionPlayer>();
    transitions.realTime = false;
    // The second step is delayed so that it ends with the display time: a displayDuration of 2
    // starts it at 1.65 and ends it at 2. The duration is read once, here, so changing it later
    // doesn't move the exit, and below 0.7 the two slides would overlap.
    transitions.intro = {{strip, above, {}, kSlideSeconds, Ease::OutBack},
                         {strip, {}, above, kSlideSeconds, Ease::InBack, banner.displayDuration - kSlideSeconds}};
}

void AddQuickInfo(const UiLayers& ui) {
    const Widget panel = FrameRoot(ui.notices, "QuickInfoPopup");
    QuickInfoPopup& info = panel.Add<QuickInfoPopup>();
    info.nothingToRestore = QuickMessage(panel, "nothingToRestore", "icons/restore", "nothingtorestore");
    info.rvNotAvailable = QuickMessage(panel, "rvNotAvailable", Icons::kVideo, "novideoavailable");
    info.notEnoughGems = QuickMessage(panel, "notEnoughGems", Icons::kGems, "notenoughgems");
    info.deckIsFull = QuickMessage(panel, "deckIsFull", "icons/cards", "deckisfull");
    info.notEnoughCardsInDeckToPlay =
        QuickMessage(panel, "notEnoughCardsInDeckToPlay", "icons/cards", "notenoughcardsindeck");
}

}  // namespace Widgets
