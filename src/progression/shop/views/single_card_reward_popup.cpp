#include "progression/shop/views/single_card_reward_popup.h"

namespace VARNOKGameKit {

void SingleCardRewardPopup::Show(const std::optional<DeckCardInstance>& cardInstance, int quantity) {
    if (!cardInstance) return;
    CardPrefab->Refresh(*cardInstance);
    TextAmount->SetText(fmt::format("x{}", quantity));

    const int owned = cardInstance->Save->Amount();
    const int needed = cardInstance->UpgradeCardsNeeded();
    const bool full = cardInstance->IsLevelMax() || owned >= needed;
    ProgressText->SetText(cardInstance->IsLevelMax() ? std::to_string(owned) : fmt::format("{}/{}", owned, needed));
    ProgressFill->SetFill(full ? 1.0f : static_cast<float>(owned) / static_cast<float>(needed));
    ProgressFullObject->SetActive(full);
    Self().SetActive(true);
}

}  // namespace VARNOKGameKit
