/*
 * Builds the information, yes/no and no-connection dialogs on one pattern: open a Dialog, register
 * it in ui.gamePopups, fill its body and hand the popup the widgets it needs later. Message
 * supplies the shared block of picture and text.
 */
#include "content/ui/popups/general_popups.h"
#include "menus/popups/popup_info.h"
#include "menus/popups/popup_no_internet.h"
#include "menus/popups/popup_yes_no.h"

namespace Widgets {
namespace {

// A picture and a text in a hollow of the panel; returns the text.
Widget Message(Widget body, std::string_view icon, float iconSide, const Words& words = {},
               const TextStyle& style = Styles::kBody) {
    const Widget well = Column(body, "Message").Look(Looks::Well()).Pad({36.0f, 52.0f, 36.0f, 52.0f});
    // An empty icon name leaves the text alone in the well.
    if (!icon.empty()) Icon(well, icon, iconSide).Enters(Entrance::Pop, 0.1f);
    return Paragraph(well, "text_info", words, style);
}

}  // namespace

void AddInfoPopup(const UiLayers& ui) {
    const auto [popup, body, root] = Dialog<PopupInfo>(ui.questions, "PopupInfo", "information");
    ui.gamePopups.popupInfo = popup;
    popup.text_info = Message(body, "icons/info", 170.0f);
    CloseWith(popup, Button(body, "closeButton", "ok", Palette::kConfirm));
}

void AddYesNoPopup(const UiLayers& ui) {
    const auto [popup, body, root] = Dialog<PopupYesNo>(ui.questions, "PopupYesNo", {});
    ui.gamePopups.popupYesNo = popup;
    // The dialog is opened without a title term, and its Title part is handed to the popup so that
    // each question can set its own.
    popup.text_title = root.Part("Title").Named("text_title");
    // Outlined, because a question may pick out a name in a pale colour.
    popup.text_info = Message(body, "icons/whistle", 170.0f, {}, Styles::kStrong);

    const Widget answers = Row(body, "Answers");
    // The answers don't go through CloseWith; the popup receives both buttons, and what a tap does
    // is left to it.
    popup.noButton = Button(answers, "noButton", "no", Palette::kDanger).Flex();
    popup.yesButton = Button(answers, "yesButton", "yes", Palette::kConfirm).Flex();
}

void AddNoInternetPopup(const UiLayers& ui) {
    const auto [popup, body, root] = Dialog<PopupNoInternet>(ui.popups, "PopupNoInternet", "noconnection");
    ui.gamePopups.popupNoInternet = popup;
    // The wording is fixed, so the returned text widget is not kept.
    Message(body, "icons/no_connection", 260.0f, "checkconnection");
    CloseWith(popup, Button(body, "closeButton", "tryagain", Palette::kAction, "icons/restore").Width(520.0f));
}

}  // namespace Widgets
