/*
 * Deals collected cards into shop slots once per local calendar day and keeps the picks in
 * preferences, so a restart shows the same deals. Start runs on the first frame, and again from
 * OnFrame once the local date has passed _lastReset. It clears the bought flags on a new day,
 * loads the stored cards, rolls where needed and then redraws. Loading has to come before rolling,
 * because RollSlots keeps the card of a bought offer.
 */
#include "progression/shop/views/daily_deals_view.h"

#include "engine/storage/preferences.h"
#include "kit/ui/view_helpers.h"
#include "progression/deck/deck_manager.h"
#include "progression/shop/rv_purchase_config.h"
#include "progression/shop/stored_date.h"

using namespace std::chrono;

namespace {

// What the clock on the player's wall reads.
Moment LocalNow() {
    const Moment now = WallClock::Now();
    // The offset is added to the moment itself, so flooring the result to days gives the local
    // date. Compare it only with other local values, such as _lastReset.
    return now + WallClock::LocalOffset(now);
}

std::string CardKey(const PurchaseConfig& offer) { return DailyDealsView::ID_PREF + offer.PlayerPref; }

CardList CollectedCards() {
    CardList cards;
    for (const DeckCardInstance& card : DeckManager::Instance()->GetAllCollectedCards()) cards.push_back(card.Config);
    return cards;
}

}  // namespace

void DailyDealsView::OnFrame() {
    if (floor<days>(LocalNow()) > _lastReset) Start();
    // The next deals come at the local midnight after _lastReset: at 21:30 on that day the span is
    // two and a half hours.
    SetTimerString(_lastReset + days(1) - LocalNow(), /*ignoreSeconds=*/false);
}

void DailyDealsView::Start() {
    const sys_days today = floor<days>(LocalNow());
    // With nothing stored, yesterday stands in, which makes the first run a new day. A stored date
    // later than today, as after the clock is set back, does not.
    _lastReset = floor<days>(StoredDate::Read(DATE_PREF).value_or(today - days(1)));
    const bool isNewDay = today > _lastReset;
    if (isNewDay) BeginDay(today);
    // LoadSlots stands first so that it runs on a new day too; after the || it would be skipped
    // then.
    if (!LoadSlots() || isNewDay) {
        RollSlots();
        RollFreeCard();
    }
    for (const DailyDealsSlot& slot : Purchases) slot.PurchaseElement->Refresh();
    ShowFreeCard();
}

bool DailyDealsView::LoadSlots() {
    bool complete = true;
    for (const DailyDealsSlot& slot : Purchases) {
        PurchaseConfig& offer = slot.PurchaseElement->Config();
        offer.SetCardConfig(DeckManager::Instance()->GetCardConfig(Preferences::GetString(CardKey(offer))));
        // A miss does not end the loop, so the slots after it still get their stored cards.
        complete = complete && offer.CardConfig();
    }
    return complete;
}

void DailyDealsView::BeginDay(sys_days today) {
    _lastReset = today;
    StoredDate::Write(DATE_PREF, today);
    for (const DailyDealsSlot& slot : Purchases) slot.PurchaseElement->Config().SetAlreadyBought(false);
    for (const auto& freeCard : FreeCards) freeCard->Config().SetAlreadyBought(false);
}

void DailyDealsView::RollSlots() {
    CardList undealt = CollectedCards();
    for (const DailyDealsSlot& slot : Purchases) {
        const PurchaseConfig& offer = slot.PurchaseElement->Config();
        // Cards of bought offers leave the pool before anything is dealt, so an earlier slot
        // cannot receive the card that a later one keeps.
        if (offer.AlreadyBought()) std::erase(undealt, offer.CardConfig());
    }
    for (const DailyDealsSlot& slot : Purchases) {
        PurchaseConfig& offer = slot.PurchaseElement->Config();
        if (offer.AlreadyBought() && offer.CardConfig()) continue;
        const DeckCardGenericConfig* card = GetRandomCollectedCard(slot.PossibleCards, undealt);
        // Taken out at once, so that two slots do not get the same card. With a null card this
        // removes nothing from a pool of real cards.
        std::erase(undealt, card);
        offer.SetCardConfig(card);
        Preferences::SetString(CardKey(offer), card ? card->ID : "");
    }
}

void DailyDealsView::RollFreeCard() {
    const auto isTaken = [](const Handle<PurchaseElement>& freeCard) { return freeCard->Config().AlreadyBought(); };
    // Once a free card is taken the pick stands, or a second roll on the same day could offer
    // another one. On a new day BeginDay has already cleared the flags.
    if (FreeCards.empty() || std::ranges::any_of(FreeCards, isTaken)) return;
    Preferences::SetInt(FREE_CARD_INDEX, static_cast<int>(Random::Game().Index(FreeCards.size())));
}

void DailyDealsView::ShowFreeCard() {
    if (FreeCards.empty()) return;
    for (const auto& freeCard : FreeCards) SetShown(freeCard, false);
    SetShown(UsefulExtensions::GetClamped(FreeCards, Preferences::GetInt(FREE_CARD_INDEX)), true);
}

const DeckCardGenericConfig* DailyDealsView::GetRandomCollectedCard(const CardList& cards,
                                                                    const CardList& collectedCards) {
    CardList candidates = cards;
    // Keeps the cards of the slot that are also in the pool. The pool may be smaller than the
    // collection, as RollSlots takes dealt cards out of it.
    std::erase_if(candidates, [&](const auto* card) { return std::ranges::count(collectedCards, card) == 0; });
    return candidates.empty() ? nullptr : UsefulExtensions::GetRandom(candidates);
}

void DailyDealsView::SetTimerString(milliseconds span, bool ignoreSeconds) {
    if (span < 0ms) return SetTerm(Timer, "newdealswillrefreshsoon");
    // With seconds wanted, 45 s gets a leading space and 61 s does not.
    const bool onlySeconds = span < 1min && !ignoreSeconds;
    SetTerm(Timer, "newdealsavailablein",
            {(onlySeconds ? " " : "") + RVPurchaseConfig::ToTimerString(span, ignoreSeconds)});
}
