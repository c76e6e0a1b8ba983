/*
 * Builds the settings dialog: switch rows for sounds, music and vibrations, then the privacy and
 * restore buttons. Each control is stored in a field of PopupSettings, and reacting to it is left
 * to that class.
 */
#include "content/ui/popups/general_popups.h"
#include "kit/ui/toggle_button.h"
#include "menus/settings/popup_settings.h"

namespace Widgets {
namespace {

// Lays out plate, caption and switch in one row but returns the switch alone, as that is the part
// the popup stores.
Widget SwitchRow(Widget list, std::string name, std::string_view icon, Color color, const Words& caption) {
    const Widget row = Row(list).Look(Looks::Well()).Height(156.0f).Pad({28.0f, 0.0f, 28.0f, 4.0f});
    Icon(Box(row, "Plate").Look(Looks::Plate(color, Shape::kRound)).Size(116.0f), icon, 74.0f)
        .At(Anchor::kCenter, {0.0f, 3.0f});
    Label(row, "Caption", caption, Styles::kBody.Sized(52.0f).Left()).Flex();
    return Toggle(row, std::move(name));
}

}  // namespace

void AddSettingsPopup(const UiLayers& ui) {
    const auto [popup, body, root] = Dialog<PopupSettings>(ui.popups, "PopupSettings", "settings");
    ui.gamePopups.popupSettings = popup;

    const Widget switches = Column(body, "Switches", 18.0f).Pad({.bottom = 12.0f});
    popup.toggleSFX = SwitchRow(switches, "toggleSFX", "icons/sound", Palette::Of(Rarity::Rare), "sounds");
    popup.toggleBGM = SwitchRow(switches, "toggleBGM", "icons/music", Palette::kOffer, "music");
    popup.toggleVibrations =
        SwitchRow(switches, "toggleVibrations", "icons/vibration", Palette::Of(Rarity::Character), "vibrations");

    popup.btnPrivacyPolicy = Button(body, "btnPrivacyPolicy", "privacy", Palette::kPlain, "icons/privacy").Wide();
    const Widget restore = Button(body, "btnRestorePurchases", "restorepurchases", Palette::kPlain, "icons/restore");
    popup.btnRestorePurchases = restore.Wide();
    popup.purchaseRestore_normal = restore.Part("Text");
    // Both captions sit inside the same button and this one starts hidden, so the popup can swap
    // them during a restore without replacing the button.
    popup.purchaseRestore_restoring = Label(restore, "Restoring", "restoring", Styles::kButton).Hidden();
}

}  // namespace Widgets
