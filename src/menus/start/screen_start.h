#pragma once

#include "engine/ui/fade_group.h"
#include "engine/ui/text_label.h"
#include "kit/ui/game_screen.h"
#include "kit/ui/ui_button.h"
#include "services/publisher/cross_promotion_square.h"

namespace VARNOKGameKit {

// The main menu. With the card game it has the chests; without it, the three upgrades and a button for the shop.
class Screen_Start : public GameScreen {
public:
    Handle<UIButton> btn_Start;
    Handle<UIButton> btn_StartControl;
    Handle<UIButton> btn_Start_Tuto;
    Handle<UIButton> btn_Tuto_Control;
    Handle<UIButton> btn_Tuto_Meta;
    Handle<UIButton> btn_shop;
    Handle<TextLabel> txtPlayerName;
    Handle<Object> matchObject;
    Handle<Object> tutorialObject;
    Handle<Object> upgradePanelObject;
    Handle<services::CrossPromotionSquare> crossPromotion;
    Handle<Object> txtPlay1MoreMatch;
    Handle<Object> uiLootboxes;
    Handle<Object> packBillboards;
    Handle<FadeGroup> consumablesGroup;
    Handle<UIButton> btn_Consumables;
    Handle<TextLabel> txtConsumablesCount;

    // Once for each showing, when play has passed the connectivity check.
    Event<> OnClickStart;

    using GameScreen::Display;
    void Display(bool isTutorial);
    void Hide() override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void ShowLayout(bool meta);
    void ShowBoosters();
    void ShowBoosterCount();
    static void StartDueTutorial();
    void Play();

    bool hasClickedStart = false;
};

}  // namespace VARNOKGameKit
