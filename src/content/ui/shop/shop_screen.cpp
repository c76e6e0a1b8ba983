/*
 * Builds the shop: a header with the balances over a scrolling column of sections. The sections
 * are made in the order in which they appear, and ShopView gets handles to them by category so
 * that it can find them in the column. The starter pack, league packs and daily deals carry
 * components that time or hide them, while the other sections are plain shelves of offer tiles. A
 * tap on a balance opens the category that sells its currency.
 */
#include "content/catalogue/catalogue.h"
#include "content/ui/shop/offer_widgets.h"
#include "content/ui/shop/shop_content.h"
#include "progression/shop/packs/league_offers.h"
#include "progression/shop/packs/starter_pack_shop_time_updater.h"
#include "progression/shop/views/currency_counter.h"
#include "progression/shop/views/daily_deals_view.h"
#include "progression/shop/views/hide_when_purchased.h"
#include "progression/shop/views/screen_shop.h"
#include "progression/shop/views/shop_view.h"

namespace Widgets {
namespace {

// Three tiles of 320 leave 48 for two gaps, and four deals of 240 with three gaps of 16 fill it
// exactly. Changing a tile's width means checking this sum.
constexpr float kShelfWidth = 1008.0f;
constexpr Vec2 kTileSize{320.0f, 470.0f};
constexpr Vec2 kDealSize{240.0f, 440.0f};
constexpr Color kDeepSea = Color::Hex(0x17478F);
constexpr Color kGoldTile = Color::Hex(0xFF9A2E);
constexpr Color kTeal = Color::Hex(0x21C7B8);

// The space around it is its own, so that a hidden section leaves no gap.
Widget Section(Widget list, std::string name) {
    return Column(list, std::move(name)).Width(kShelfWidth).Pad(Insets::Symmetric(0.0f, 28.0f));
}

Widget Shelf(Widget list, std::string name, const Words& title, const std::vector<OfferSets>& offers, Color color) {
    const Widget section = Section(list, std::move(name));
    Heading(section, "Heading", title, color);
    const Widget tiles = Tiles(section, "Offers", 3, kTileSize);
    // One tile is made for each set of offers, and the set itself picks which of its variants is
    // live.
    for (const OfferSets& offer : offers) OfferTile(tiles, offer, color);
    return section;
}

// Its countdown is the part "TimeLeft".
Widget PackBanner(Widget section, const OfferSets& offer, Color color) {
    const Widget banner =
        Column(section, LiveOffer(offer).ID).Look(Looks::Card(color)).Pad({32.0f, 44.0f, 32.0f, 26.0f});
    const Widget header = Row(banner, "Header").Pad(Insets::Symmetric(20.0f, 0.0f));
    // The title stretches over what the countdown's fixed 390 leaves, so a long name does not push
    // the countdown out.
    const Widget title = Label(header, "Title", {}, Styles::kTitle.Sized(66.0f).Left()).Flex();
    TimeLeft(header, "TimeLeft").Width(390.0f);
    // The banner is both owner and column, so the PurchaseElement sits on the banner itself.
    // LeaguePacks relies on that.
    AddPack(banner, banner, offer).Title = title;
    return banner;
}

void AddStarterPack(Widget cardOffers, const OfferSets& offer) {
    const Widget section = Section(cardOffers, "StarterPack");
    // It gets the whole set of offers and not just the live variant.
    section.Add<HideWhenPurchased>().Configs = offer;
    // The timer sits on the column above the section that it hides, so hiding the section does not
    // hide the timer's own widget.
    auto& timer = cardOffers.Add<StarterPackShopTimeUpdater>();
    timer.txtTimeLeft = PackBanner(section, offer, Palette::kDanger).Part("TimeLeft");
    timer.toHideWhenTimeRunsOut = section;
}

Widget LeaguePacks(Widget list, const Catalogue::Shop& shop) {
    const Widget section = Section(list, "LeagueOffers");
    auto& offers = section.Add<HideWhenNoRecentLeague>();
    for (const auto& [league, offer] : shop.leaguePacks) {
        // Banners start hidden, and ShowOnNewLeague is told which league each one belongs to.
        const Widget banner = PackBanner(section, offer, kTeal).Hidden();
        auto& pack = banner.Add<ShowOnNewLeague>();
        pack.ShowOnLeague = league;
        // The banner converts to the PurchaseElement that PackBanner put on it, so this works just
        // after that call.
        pack.purchaseElement = banner;
        pack.TimeLeftText = banner.Part("TimeLeft");
        // The section keeps a list of its packs, so that the heading component can judge them
        // together.
        offers.LeagueOffers.push_back(pack);
    }
    return section;
}

Widget DailyDeals(Widget list, const Catalogue::Shop& shop) {
    const Widget section = Section(list, "DailyDeals");
    auto& deals = section.Add<DailyDealsView>();
    Heading(section, "Heading", "Shop/deals", Palette::kPlain);
    deals.Timer = TimeLeft(section, "Timer").Width(640.0f);
    // Four columns: the free card takes the first cell, and the paid deals follow it.
    const Widget tiles = Tiles(section, "Offers", 4, kDealSize, Vec2(16.0f));
    // The free cards all fill this one cell and start hidden, so one can be shown at a time
    // without the row changing its width.
    const Widget freeCard = Box(tiles, "FreeCard");
    for (const OfferSets& offer : shop.freeCards)
        deals.FreeCards.push_back(DealTile(freeCard, offer, kTeal).Fill().Hidden());
    for (const auto& [cards, offer] : shop.dailyDeals)
        deals.Purchases.push_back({DealTile(tiles, offer, Palette::kPlain), cards});
    return section;
}

// The order of the calls is the order on the screen. Sections inside cardOffers belong to the card
// category, while gems, gold and boosters stand directly in the list.
void AddSections(Screen_Shop& screen, ShopView& view, Widget list) {
    const Catalogue::Shop& shop = Catalogue::Get().shop;
    const Widget cardOffers = Column(list, "CardOffers", 0.0f);
    AddStarterPack(cardOffers, shop.starterPack);
    const Widget leaguePacks = LeaguePacks(cardOffers, shop);
    // The screen and the view get the same widget, so hiding it through one is seen by the other.
    screen.LeagueOffers = leaguePacks;
    view.LeagueCategory = leaguePacks;
    view.AdvancedShopCategories = {DailyDeals(cardOffers, shop)};
    Shelf(cardOffers, "Chests", "Shop/chests", shop.chests, Palette::kOffer);
    Shelf(cardOffers, "Videos", "Shop/videos", shop.videos, kTeal);
    // The category is the whole column, from the starter pack to the videos.
    view.CardCategories = {cardOffers};
    view.GemCategory = Shelf(list, "GemCategory", "Shop/gems", shop.gems, Palette::kSky);
    view.GoldCategory = Shelf(list, "GoldCategory", "Shop/gold", shop.gold, kGoldTile);
    view.BoosterCategory = Shelf(list, "Boosters", "Shop/boosters", shop.boosters, Palette::kConfirm);
}

// A tap on it goes to where that currency is sold.
template <class Currency>
void AddBalance(Widget bar, std::string name, std::string_view icon, ShopCategory category) {
    const Widget balance = Tappable(Counter(bar, std::move(name), icon).Size(380.0f, Metrics::kTouchTarget));
    // The pill starts 30 from the left so that the icon overhangs it. The text keeps 84 free on
    // the right for the plus plate, which is 80 wide.
    balance.Part("Pill").Fill({30.0f, 22.0f, 0.0f, 22.0f});
    balance.Part("Text").Fill({100.0f, 24.0f, 84.0f, 22.0f});
    // Currency is the counter component to add. It must have QuantityText, RegisterAnim and
    // AnimDestination.
    auto& counter = balance.Add<Currency>();
    counter.QuantityText = balance;
    counter.RegisterAnim = true;
    // Flying rewards head for the icon and not for the middle of the whole counter.
    counter.AnimDestination = balance.Part("Icon");
    Icon(Box(balance, "More").Look(Looks::Plate(Palette::kConfirm, 22.0f)).Size(80.0f).At(Anchor::kRight), "icons/plus",
         54.0f);
    auto& opener = balance.Add<ShopMenuOpener>();
    opener.Category = category;
    // The button holds a plain pointer to the opener. Both are on the same widget, so they should
    // be removed together.
    balance.Get<UIButton>().OnClick.Subscribe(&opener, &ShopMenuOpener::OnClicked);
}

// It goes on above the safe area, to the edge of any screen.
void AddHeader(Screen_Shop& screen, Widget body) {
    constexpr float kOverhang = 220.0f;
    const Widget bar = Box(body, "Header").AlongTop(kTopBarHeight).AsRow(36.0f).Enters(Entrance::FromTop);
    // The band reaches 220 past the left, right and top edges, while its bottom inset of 0 keeps
    // it level with the bar.
    Panel(bar, "Band", Looks::Plate(Palette::kHeader, 0.0f)).Fill({-kOverhang, 0.0f, -kOverhang, -kOverhang});
    screen.btn_close = BackButton(bar, "btn_close");
    AddBalance<MoneyCounter>(bar, "MoneyCounter", Icons::kGold, ShopCategory::Money);
    AddBalance<GemCounter>(bar, "GemCounter", Icons::kGems, ShopCategory::Gems);
}

}  // namespace

void AddShopScreen(const UiLayers& ui) {
    const auto [screen, body, root] = FullScreen<Screen_Shop>(ui.screens, "Screen_Shop");
    ui.gameScreens.screenShop = screen;
    Backdrop(root, Palette::kSea, kDeepSea);

    // The list starts below the header, so its first section is not covered by it.
    const Widget scroll = ScrollColumn(body, "Scroll", 0.0f).Fill({.top = kTopBarHeight});
    auto& view = scroll.Add<ShopView>();
    view.Scroll = scroll;
    // The extra space at the end lets the last section scroll clear of the tab bar.
    AddSections(screen, view, scroll.Part("Content").Pad({.bottom = kTabBarHeight + Metrics::kGap}));
    AddHeader(screen, body);
}

}  // namespace Widgets
