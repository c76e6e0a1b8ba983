#pragma once

#include "kit/singleton.h"
#include "kit/ui/ui_notification_dot.h"
#include "menus/tabs/ui_tab.h"

namespace VARNOKGameKit {

// The bar of tabs under the menus of the card game, with the line-up's two badges.
class UITabsManager : public Singleton<UITabsManager> {
public:
    enum class TabType { Store, Main, Lineup };

    Handle<Object> tabsRoot;
    Handle<UITab> tabStore;
    Handle<UITab> tabMain;
    Handle<UITab> tabLineup;
    Handle<UINotificationDot> newDotLineUp;
    Handle<UINotificationDot> upgradeDotLineUp;

    // Without the card game the bar stays hidden.
    void DisplayTabs(TabType tabToDisplay);
    void HideTabs();
    void ForceOpenShop();
    Handle<UITab> GetTab(TabType type) const;

    void NotifyNewItemAdded() { ChangeNewItemCount(1); }
    void NotifyNewItemRemoved() { ChangeNewItemCount(-1); }
    void UpdateUpgradeNotification();

private:
    void OnFirstFrame() override;

    void Click(TabType type);
    void ChangeNewItemCount(int change);

    Handle<UITab> currentTabSelected;
};

}  // namespace VARNOKGameKit
