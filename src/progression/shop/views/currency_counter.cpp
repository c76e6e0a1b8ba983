/*
 * Keeps a label equal to a wallet balance and sends icons flying to an image. The subclasses
 * differ only in the balance function and the two events they hand over. Balance updates are
 * subscribed to once in OnCreate, while flights are listened to only between OnEnable and
 * OnDisable, and only with RegisterAnim set.
 */
#include "progression/shop/views/currency_counter.h"

#include "kit/rewards/old_generic_reward_animator.h"
#include "kit/ui/view_helpers.h"
#include "progression/shop/shop_events.h"
#include "progression/shop/talvex_iap_manager.h"

GemCounter::GemCounter()
    : CurrencyCounter(TalvexIAPManager::GetGems, ShopEvents::OnGemsUpdated, ShopEvents::OnGemsAnim) {}

MoneyCounter::MoneyCounter()
    : CurrencyCounter(TalvexIAPManager::GetMoney, ShopEvents::OnMoneyUpdated, ShopEvents::OnMoneyAnim) {}

void CurrencyCounter::OnCreate() { onUpdated.Subscribe(this, &CurrencyCounter::Refresh); }

void CurrencyCounter::OnEnable() {
    Refresh();
    if (RegisterAnim) onAnim.Subscribe(this, &CurrencyCounter::Fly);
}

void CurrencyCounter::Refresh() { SetText(QuantityText, balance()); }

void CurrencyCounter::Fly(int icons) {
    Object& canvas = OldGenericRewardAnimator::FindRootCanvasTransform(Self());
    OldGenericRewardAnimator::Flight flight;
    // One step for each icon: 5 icons fly in 5 steps.
    flight.qty = flight.steps = icons;
    flight.origin = flight.parent = canvas;
    flight.destination = AnimDestination->Self();
    flight.icon = AnimDestination->GetSprite();
    OldGenericRewardAnimator::Instance()->AnimateCurrency(std::move(flight));
}
