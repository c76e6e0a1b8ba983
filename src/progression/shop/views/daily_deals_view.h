#pragma once

#include <chrono>

#include "progression/cards/card_config.h"
#include "progression/shop/views/purchase_element.h"

struct DailyDealsSlot {
    Handle<::PurchaseElement> PurchaseElement;
    CardList PossibleCards;
};

// Deals cards that the player has collected into its slots once each local day, and picks the day's free card.
class DailyDealsView : public Component {
public:
    static constexpr const char* DATE_PREF = "QZ_Daily_DATE";
    // Followed by the PlayerPref of a slot's offer.
    static constexpr const char* ID_PREF = "QZ_Daily_ID_";
    static constexpr const char* FREE_CARD_INDEX = "QZ_Free_Card_Index_";

    Handle<TextLabel> Timer;
    std::vector<DailyDealsSlot> Purchases;
    // One is shown at a time.
    std::vector<Handle<PurchaseElement>> FreeCards;

    // Null when none of `cards` is collected.
    static const DeckCardGenericConfig* GetRandomCollectedCard(const CardList& cards, const CardList& collectedCards);
    void SetTimerString(std::chrono::milliseconds span, bool ignoreSeconds);

private:
    void OnFirstFrame() override { Start(); }
    void OnFrame() override;

    void Start();
    // False when a slot has no card that we know.
    bool LoadSlots();
    void BeginDay(std::chrono::sys_days today);
    // Deals that are bought stay as they are.
    void RollSlots();
    void RollFreeCard();
    void ShowFreeCard();

    // The local date of the last roll.
    std::chrono::sys_days _lastReset;
};
