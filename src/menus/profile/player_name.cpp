/*
 * Two ways to change the stored player name: a popup that starts from a random proposal, and a
 * field edited in place. The popup writes the name when it closes, and the field when an edit
 * ends. Both refuse a name that is too short, and both change the save in memory only.
 */
#include "menus/profile/player_name.h"

#include "engine/text/utf8.h"
#include "engine/ui/text_field.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "progression/matchmaking/random_pseudo_generator.h"

namespace VARNOKGameKit {

void PopupChangePseudo::CloseButton_OnClick() {
    // A close from outside the popup comes here as well, past the disabled button, so the length
    // is checked again.
    if (!IsLongEnough()) return;
    SaveManager::currentSave->playerName = txtName->Text();
    Popup::CloseButton_OnClick();
}

void PopupChangePseudo::OnFirstFrame() {
    txtName->maxLength = maxCharacterCount;
    txtName->SetText(randomPseudoGenerator->GetRandomPseudo());
}

void PopupChangePseudo::OnFrame() {
    if (closeButton->IsEnabled() != IsLongEnough()) closeButton->Enable(IsLongEnough());
}

bool PopupChangePseudo::IsLongEnough() const {
    return std::cmp_greater_equal(utf8::Length(txtName->Text()), minCharacterCount);
}

// It listens while it is hidden too, since being hidden is one of the ways in which an edit ends.
void PlayerNameUpdater::OnCreate() {
    txtInputFieldName->maxLength = kLongestPlayerName;
    txtInputFieldName->OnEditEnded.Subscribe(this, &PlayerNameUpdater::OnEndEdit);
}

void PlayerNameUpdater::OnEndEdit(const std::string& name) {
    if (utf8::Length(name) >= kShortestPlayerName) SaveManager::currentSave->playerName = name;
    // After a name of two characters, this puts the stored one back into the field.
    ShowStoredName();
}

void PlayerNameUpdater::ShowStoredName() { txtInputFieldName->SetText(SaveManager::currentSave->playerName); }

}  // namespace VARNOKGameKit
