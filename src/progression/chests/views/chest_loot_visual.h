#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "progression/cards/views/ui_card.h"
#include "progression/chests/chest_loot.h"

// One line of loot in the grid of the full-screen opening.
class ChestLootVisual : public Component {
public:
    Template<CardItemView> cardTemplate;
    Template<> goldTemplate;
    Template<> gemTemplate;
    Handle<Object> MovingObject;
    Handle<Object> CardParent;
    Vec3 OutOfChestPosition{0.0f, 400.0f, 0.0f};
    Handle<TextLabel> TextAmount;
    Handle<Object> NewParent;
    Handle<Object> UpgradeArrow;
    Handle<Object> ProgressBar;
    Handle<TextLabel> ProgressText;
    Handle<Image> ProgressFill;
    Handle<Object> ProgressFullObject;

    // `position` is the chest's, in the world.
    void Setup(const ChestLoot::Loot& loot, const Vec3& position);
    // Out of the chest, then on to its place in the grid.
    void Show();
    void Skip();

private:
    void ShowCard(const DeckCardInstance& card, int amount);

    Handle<Object> _currentVisual;
    bool _useProgressBar = false;
    Tween _currentTween;
    Vec3 _position;
};
