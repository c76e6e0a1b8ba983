#include "menus/start/screen_start.h"

#include "app/app.h"
#include "app/internet_checker.h"
#include "kit/save/save_manager.h"
#include "kit/sound/sound_manager.h"
#include "kit/ui/view_helpers.h"
#include "menus/navigation/ui_manager.h"
#include "menus/popups/popup_manager.h"
#include "menus/tutorial/popup_confirmation_tuto.h"

namespace VARNOKGameKit {

void Screen_Start::OnCreate() {
    GameScreen::OnCreate();
    for (const auto& replay : {btn_Tuto_Meta, btn_Tuto_Control}) {
        replay->OnClick.Subscribe(this, [] { PopupManager::Instance()->DisplayPopup(PopupManager::Instance()->Popups().popupConfirmationTuto); });
    }
    for (const auto& start : {btn_Start, btn_StartControl, btn_Start_Tuto}) start->OnClick.Subscribe(this, &Screen_Start::Play);
}

void Screen_Start::OnEnable() {
    ShowLayout(App::Instance()->MetaEnabled);
}

void Screen_Start::ShowLayout(bool meta) {
    SetShown(btn_Start->Self().Parent(), meta);
    SetShown(uiLootboxes, meta);
    SetShown(btn_Tuto_Meta, meta);
    SetShown(btn_Tuto_Control, !meta);
    SetShown(btn_StartControl->Self().Parent(), !meta);
    SetShown(btn_shop, !meta);
    SetShown(upgradePanelObject, !meta);
}

// It may be displayed again during its own outro, without being enabled again, so each visit begins here.
void Screen_Start::Display(bool isTutorial) {
    GameScreen::Display();
    const GameSaveData& profile = *SaveManager::currentSave;
    hasClickedStart = false;
    if (profile.doneTutorial) SoundManager::Instance()->PlayMainMusic();
    tutorialObject->SetActive(isTutorial);
    matchObject->SetActive(!isTutorial);
    if (!isTutorial) crossPromotion->Show();
    SetText(txtPlayerName, profile.playerName);
    txtPlay1MoreMatch->SetActive(profile.currentLevel == UIManager::Instance()->minLevelToUnlockLeagues);
}

void Screen_Start::Hide() {
    GameScreen::Hide();
    crossPromotion->Hide();
}

void Screen_Start::Play() {
    if (hasClickedStart) return;
    InternetChecker::Instance()->TryStartGame([this] {
        hasClickedStart = true;
        OnClickStart.Raise();
    });
}

}  // namespace VARNOKGameKit
