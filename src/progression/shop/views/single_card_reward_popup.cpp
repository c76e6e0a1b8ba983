/*
 * Fills the popup from one card and activates it last, when its texts are ready; without a card it
 * changes nothing.
 */
#include "progression/shop/views/single_card_reward_popup.h"

namespace VARNOKGameKit {

void SingleCardRewardPopup::Show(const std::optional<DeckCardInstance>& cardInstance, int quantity) {
    if (!cardInstance) return;
    CardPrefab->Refresh(*cardInstance);
    TextAmount->SetText(fmt::format("x{}", quantity));
    ShowCardProgress(*cardInstance, *ProgressText, *ProgressFill, *ProgressFullObject);
    Self().SetActive(true);
}

}  // namespace VARNOKGameKit
