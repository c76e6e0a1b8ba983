/*
 * Keeps one tab of the bar selected, opens the screen that belongs to a pressed tab, and feeds the
 * two badges of the line-up. DisplayTabs only marks a tab, whereas Click marks it and tells the
 * menus as well. DisplayTabs has to select a tab before the first press, because Click deselects
 * the current one. The count of new items lives in the save.
 */
#include "menus/tabs/ui_tabs_manager.h"

#include "app/app.h"
#include "kit/save/save_manager.h"
#include "menus/navigation/ui_manager.h"
#include "progression/chests/chest_events.h"
#include "progression/deck/deck_manager.h"

namespace VARNOKGameKit {
namespace {

using TabType = UITabsManager::TabType;

constexpr std::array kTabs{TabType::Store, TabType::Main, TabType::Lineup};

}  // namespace

void UITabsManager::OnFirstFrame() {
    for (const TabType type : kTabs) GetTab(type)->OnClickTab.Subscribe(this, [this, type] { Click(type); });
    ChestEvents::OnNewCardFound.Subscribe(this, &UITabsManager::NotifyNewItemAdded);
    // A change of 0 draws the badge from the saved count.
    ChangeNewItemCount(0);
    UpdateUpgradeNotification();
}

void UITabsManager::DisplayTabs(TabType tabToDisplay) {
    tabsRoot->SetActive(App::Instance()->MetaEnabled);
    if (!tabsRoot->IsActive()) return;
    // Resets the whole bar, so it comes out right whatever was selected before, even on the first
    // call, when nothing was.
    for (const TabType type : kTabs) GetTab(type)->Deselect(/*withoutImageAnimations=*/true);
    currentTabSelected = GetTab(tabToDisplay);
    currentTabSelected->Select();
}

void UITabsManager::HideTabs() { tabsRoot->SetActive(false); }

// The bar may mark the store while another screen has replaced it, so the store is opened in any case.
void UITabsManager::ForceOpenShop() {
    // DisplayTabs alone would mark the tab without opening the screen.
    UIManager::Instance()->NotifyClickStoreTab();
    DisplayTabs(TabType::Store);
}

Handle<UITab> UITabsManager::GetTab(TabType type) const {
    switch (type) {
        case TabType::Store: return tabStore;
        case TabType::Main: return tabMain;
        case TabType::Lineup: return tabLineup;
    }
    return {};
}

void UITabsManager::Click(TabType type) {
    // A press on the selected tab does not open its screen again.
    if (GetTab(type) == currentTabSelected) return;
    currentTabSelected->Deselect(/*withoutImageAnimations=*/false);
    currentTabSelected = GetTab(type);
    currentTabSelected->Select();
    UIManager& menus = *UIManager::Instance();
    switch (type) {
        case TabType::Store: return menus.NotifyClickStoreTab();
        case TabType::Main: return menus.NotifyClickMainTab();
        case TabType::Lineup: return menus.NotifyClickLineUpTab();
    }
}

void UITabsManager::ChangeNewItemCount(int change) {
    int& count = SaveManager::currentSave->lineUpTabNewItemNotifCounter;
    // The sum is made in double, where it cannot overflow an int, and is held at 0: a count of 0
    // with a change of -1 stays 0. The reference writes it straight into the save.
    count = RoundToInt(std::max(0.0, static_cast<double>(count) + change));
    newDotLineUp->Show(count);
}

void UITabsManager::UpdateUpgradeNotification() {
    const auto cards = DeckManager::Instance()->GetAllCollectedCards();
    // Counts cards, so a card that could be upgraded more than once adds one.
    upgradeDotLineUp->Show(static_cast<int>(std::ranges::count_if(cards, &DeckCardInstance::HasEnoughCardsToUpgrade)));
}

}  // namespace VARNOKGameKit
