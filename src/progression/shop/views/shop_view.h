#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "progression/shop/shop_events.h"

// The shop's list of sections: which of them are there, and scrolling to one.
class ShopView : public Component {
public:
    using Category = ShopCategory;

    Handle<ScrollView> Scroll;
    Handle<UiRect> LeagueCategory;
    Handle<UiRect> GoldCategory;
    Handle<UiRect> GemCategory;
    // Left out of the minimal shop.
    std::vector<Handle<Object>> AdvancedShopCategories;
    // What is of no use without the card game, and without boosters.
    std::vector<Handle<Object>> CardCategories;
    Handle<Object> BoosterCategory;

    // Brings the section to the top of the view, or as near as the list's end allows.
    void OnScrollShopCategory(Category cat, bool animated);
    void Show();
    void Hide() { Self().SetActive(false); }

private:
    void OnCreate() override;
    void OnEnable() override;

    Handle<UiRect> SectionOf(Category cat) const;

    Tween scrolling;
};

// A button's way to a section of the shop.
class ShopMenuOpener : public Component {
public:
    ShopView::Category Category = ShopView::Category::LeagueOffers;

    void OnClicked();
};
