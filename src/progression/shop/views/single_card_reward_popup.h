#pragma once

#include "kit/ui/popup.h"
#include "progression/cards/views/ui_card.h"

namespace VARNOKGameKit {

// Copies of one card, and how near they bring its next upgrade.
class SingleCardRewardPopup : public Popup {
public:
    Handle<CardItemView> CardPrefab;
    Handle<TextLabel> TextAmount;
    Handle<TextLabel> ProgressText;
    Handle<Image> ProgressFill;
    Handle<Object> ProgressFullObject;

    void Show(const std::optional<DeckCardInstance>& cardInstance, int quantity);
    void Hide() { Self().SetActive(false); }
};

}  // namespace VARNOKGameKit
