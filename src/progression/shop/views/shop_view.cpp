/*
 * Switches shop sections off by configuration and scrolls the list to a requested one.
 * ShopMenuOpener raises the event that opens the shop and then the one that scrolls, which
 * ShopView has listened to since OnCreate. That order matters, as the scroll measures the sections
 * where they stand.
 */
#include "progression/shop/views/shop_view.h"

#include "app/app.h"
#include "app/config/remote_config_loader.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_tween.h"
#include "kit/util/useful_extensions.h"

namespace {

constexpr float kScrollSeconds = 0.4f;

}  // namespace

void ShopView::OnCreate() {
    ShopEvents::OnScrollShopCategory.Subscribe(this, &ShopView::OnScrollShopCategory);
    // A drag ends the glide, or the two would both move the list.
    Scroll->OnDragBegan.Subscribe(this, [this] { scrolling.Kill(); });
}

// Not on the first frame: the shop may be opened and scrolled in one go.
void ShopView::OnEnable() {
    const App& app = *App::Instance();
    // The two lists are only ever switched off here, while the booster section is set either way.
    if (RemoteConfigLoader::ShopConfiguration->minimalShop) UsefulExtensions::SetActive(AdvancedShopCategories, false);
    if (!app.MetaEnabled) UsefulExtensions::SetActive(CardCategories, false);
    BoosterCategory->SetActive(app.AreConsumablesEnabled());
}

void ShopView::Show() {
    Self().SetActive(true);
    Layout::Settle();
}

Handle<UiRect> ShopView::SectionOf(Category cat) const {
    switch (cat) {
        case Category::LeagueOffers: return LeagueCategory;
        case Category::Gems: return GemCategory;
        case Category::Money: return GoldCategory;
    }
    return {};
}

void ShopView::OnScrollShopCategory(Category cat, bool animated) {
    const Handle<UiRect> section = SectionOf(cat);
    if (!section) return;
    // Both the earlier glide and the list's own motion have to end, or they would carry it away
    // from the new target.
    scrolling.Kill();
    Scroll->Stop();
    // Sections may just have been switched on or off, so positions are brought up to date before
    // they are measured.
    Layout::Settle();

    UiRect& content = *Scroll->content;
    const float depth = content.LocalRect().max.y - content.ToLocal(section->WorldRect().max).y;
    // With content 2000 high in a view of 800, the list can move 1200 at most, so a section at
    // depth 1500 stops at 1200. Content shorter than the view gives a negative room, which is
    // raised to 0.
    const float y = std::min(depth, std::max(content.Size().y - Scroll->Area().Size().y, 0.0f));
    if (!animated) return content.SetAnchoredPosition({content.AnchoredPosition().x, y});
    scrolling = UiTween::MoveY(content, y, kScrollSeconds).Ease(Ease::OutQuad);
}

void ShopMenuOpener::OnClicked() {
    ShopEvents::OnShopView.Raise(true);
    ShopEvents::OnScrollShopCategory.Raise(Category, /*animated=*/false);
}
