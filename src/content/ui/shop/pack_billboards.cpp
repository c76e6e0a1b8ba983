/*
 * Builds the small pack adverts for a screen's edge and gives them to AdPackDisplayer. There is
 * one for the starter pack and one for each league pack, stacked in the same place and hidden at
 * first. The displayer holds handles to them, and each carries its own set of offers.
 */
#include "content/catalogue/catalogue.h"
#include "content/ui/shop/offer_widgets.h"
#include "content/ui/shop/shop_content.h"
#include "progression/shop/packs/ad_pack_displayer.h"

namespace Widgets {
namespace {

constexpr Vec2 kBillboardSize{220.0f, 270.0f};

// Kind is the billboard component to add. It must have allConfigs, btnPack and txtTimeLeft, since
// those are filled here for each type.
template <class Kind>
Kind& AddBillboard(Widget parent, const OfferSets& offer, Color color) {
    const PurchaseConfig& pack = LiveOffer(offer);
    // The component sits on this hidden root and the card is a child, so the whole advert is shown
    // or hidden at the root.
    const Widget root =
        Box(parent, pack.ID).Size(kBillboardSize.x, kBillboardSize.y).At(Anchor::kRight, {-24.0f, 0.0f}).Hidden();
    const Widget card = Tappable(Card(root, "btnPack", color).Fill());
    // Prize, title and discount are taken from the live offer once, while building; nothing here
    // refreshes them later.
    Picture(card, "Prize").Size(180.0f).At(Anchor::kTop, {0.0f, -4.0f}).Get<Image>().SetSprite(PackPrize(pack));
    Label(card, "Title", pack.ID, Styles::kSmall).AlongBottom(44.0f, {12.0f, 56.0f, 12.0f, 0.0f});
    // A PercentOff of 40 gives "-40%", passed as finished text and not as a key to look up.
    Tag(card, "Discount", Verbatim(fmt::format("-{}%", pack.PercentOff)), Palette::kConfirm)
        .At(Anchor::kTopLeft, {-30.0f, 26.0f})
        .Turn(10.0f);

    auto& billboard = root.Add<Kind>();
    billboard.allConfigs = offer;
    billboard.btnPack = card;
    billboard.txtTimeLeft = Label(card, "txtTimeLeft", {}, Styles::kSmall.Sized(28.0f).Colored(Palette::kAction))
                                .AlongBottom(38.0f, {14.0f, 20.0f, 14.0f, 0.0f});
    return billboard;
}

}  // namespace

Widget PackBillboards(Widget parent) {
    const Catalogue::Shop& shop = Catalogue::Get().shop;
    const Widget place =
        Box(parent, "packBillboards").Size(kBillboardSize.x, kBillboardSize.y).Enters(Entrance::FromRight);
    auto& displayer = place.Add<AdPackDisplayer>();
    displayer.starterPackBillboard = AddBillboard<StarterPackBillboard>(place, shop.starterPack, Palette::kDanger);
    for (const auto& [league, offer] : shop.leaguePacks) {
        auto& billboard = AddBillboard<LeaguePackBillboard>(place, offer, Palette::kOffer);
        // The league is the key of the catalogue's entry and ties the advert to its pack.
        billboard.showOnLeague = league;
        displayer.leagueOffersBillboards.push_back(billboard);
    }
    return place;
}

}  // namespace Widgets
