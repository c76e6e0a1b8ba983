/*
 * Shows one locked chest and lets the player start its countdown or pay gems to open it at once.
 * Open displays the shared popup, and Fill then stores the chest and fixes the price. Both button
 * handlers work on what Fill stored, so it has to run before either of them.
 */
#include "progression/chests/views/popup_skip_timer.h"

#include "app/analytics/analytics_helper.h"
#include "kit/ui/view_helpers.h"
#include "menus/popups/popup_manager.h"
#include "progression/chests/chest_events.h"
#include "progression/chests/chests_manager.h"
#include "progression/chests/locked_chest.h"

namespace VARNOKGameKit {
namespace {

constexpr Color kGreyedOut{0.5f, 0.5f, 0.5f};

}  // namespace

void PopupSkipTimer::OnCreate() {
    Popup::OnCreate();
    btn_buy->OnClick.Subscribe(this, &PopupSkipTimer::OnBuy);
    btn_open->OnClick.Subscribe(this, &PopupSkipTimer::OnOpen);
    ChestEvents::OnChestDidNotFit.Subscribe(this, PopupSkipTimer::Open);
}

void PopupSkipTimer::Open(std::shared_ptr<LockedChest> data) {
    const auto popup = PopupManager::Instance()->Popups().popupSkipChestTimer;
    PopupManager::Instance()->DisplayPopup(popup);
    popup->Fill(std::move(data));
}

void PopupSkipTimer::Fill(std::shared_ptr<LockedChest> data) {
    Data = std::move(data);
    IMG_icon->SetSprite(Data->Chest()->IconClosed);
    SetTerm(TXT_name, Data->ChestID);
    // Read once and kept, so the price shown and the one checked in OnBuy are the same number even
    // if the chest's cost changes meanwhile.
    _gemCost = Data->GetGemCostToOpen();
    SetText(TXT_gemCost, _gemCost);

    const bool affordable = ChestsManager::GetGems() >= _gemCost;
    btn_buy->Enable(affordable);
    TXT_buy->color = TXT_gemCost->color = IMG_gem->color = affordable ? kWhite : kGreyedOut;
    SetShown(btn_open, !ChestsManager::Instance()->IsAnyChestOpeningExceptFreebag());
}

void PopupSkipTimer::OnBuy() {
    // The balance is checked again because it may have changed since Fill set the button. Exactly
    // the price is enough.
    if (!IsDisplayed() || ChestsManager::GetGems() < _gemCost) return;
    // The event and the spending sit in the callback, so they happen when OpenWaitingChest runs
    // it, with the _gemCost of that moment.
    ChestsManager::Instance()->OpenWaitingChest(Data, TransactionPlacement::lootbox_end_of_level, [this] {
        AnalyticsHelper::SendItemTransactionEvent(TransactionItemType::gem, _gemCost, 0, TransactionType::Out,
                                                  TransactionCurrency::gem, TransactionPlacement::timer_skip,
                                                  ChestsManager::GetLastLeagueUnlocked());
        ChestsManager::SpendGems(_gemCost);
    });
    HidePopup();
}

void PopupSkipTimer::OnOpen() {
    // Another chest may have started opening since Fill decided to show the button.
    if (!IsDisplayed() || ChestsManager::Instance()->IsAnyChestOpeningExceptFreebag()) return;
    // A countdown that ended while the popup was up is not started again.
    if (Data->GetOpenState() == LockedChest::OpenState::LOCKED) Data->StartTimer();
    ChestsManager::UpdateChestSlots();
    HidePopup();
}

}  // namespace VARNOKGameKit
