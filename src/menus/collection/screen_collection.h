#pragma once

#include "engine/scene/template.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/transition_player.h"
#include "kit/ui/game_screen.h"
#include "menus/collection/character_gradient.h"
#include "progression/cards/views/character_stat_display.h"
#include "progression/cards/views/stat_display.h"
#include "progression/cards/views/ui_card.h"

namespace VARNOKGameKit {

// The line-up: the cards that the two characters wear, and for a slot that is tapped, every card that could go in it.
class Screen_Collection : public GameScreen {
public:
    struct CharacterView {
        // In CardClass order.
        std::array<Handle<UICard>, kCardClasses.size()> cards;
        Handle<StatList> statList;
        // Both are shown beside the slots; while choosing for one character, only its own.
        Handle<CharacterStatDisplay> statDisplay;
    };

    std::array<CharacterView, kCharacterSlots> characters;
    // Its outro takes the five-stat panels to the card list, and its intro brings them back.
    Handle<TransitionPlayer> statPanelsAnimator;
    Handle<Object> gearScreen;
    Handle<Object> cardSelectScreen;
    Handle<FadeGroup> cardSelectCanvasGroup;
    Template<UICard> cardTemplate;
    Handle<Object> cardParent;
    Handle<UIButton> cardSelectBackBtn;
    Handle<TextLabel> txtCategoryName;
    Handle<TextLabel> txtCategoryCount;
    Handle<ScrollView> scrollRect;
    std::vector<Handle<UpdateGradientColorAccordingToSelectedCharacter>> gradientUpdaters;

    void SetGearScreen();
    void InitCardSelectScreenWithoutScrollReset(CardClass cardClass) { InitCardSelectScreen(cardClass, false); }

private:
    void OnCreate() override;
    void OnEnable() override;

    void ShowGearView();
    void InitAllEquippedCards();
    void ShowSlots(CardClass cardClass);
    void ShowStatBars();
    void ShowOnlyEditedStatPanel();
    void SetCardSelectScreen(int characterIndex, CardClass cardClass);
    void InitCardSelectScreen(CardClass cardClass, bool resetVerticalScroll);
    void ShowInList(UICard& widget, const DeckCardInstance& card) const;
    void ShowEditedStats();
    void OpenDetails(UICard& widget);
    void OnGearEquipped(const DeckCardInstance& card);
    void OnGearUpgraded();

    std::vector<Handle<UICard>> cardList;
    int _characterIndex = 0;
};

}  // namespace VARNOKGameKit
