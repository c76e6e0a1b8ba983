#pragma once

#include "content/ui/widgets.h"
#include "progression/shop/views/purchase_element.h"

// The ways an offer is shown. Each is named after the offer's ID, has the button "btnPurchase", and converts to its
// PurchaseElement.
namespace Widgets {

// A picture with its title, amount and price. It fills a tile of about 320 by 470.
Widget OfferTile(Widget parent, const OfferSets& offer, Color color);
// A card of the day, for a narrower tile.
Widget DealTile(Widget parent, const OfferSets& offer, Color color);

// Puts a PurchaseElement on `owner`, and adds its price button to `parent`.
PurchaseElement& Sell(Widget owner, Widget parent, const OfferSets& offer, Vec2 buttonSize);
// Adds a pack's prizes and price to a column. The PurchaseElement goes on `owner`.
PurchaseElement& AddPack(Widget owner, Widget column, const OfferSets& offer);
// The sprite of the best thing in a pack.
Sprite PackPrize(const PurchaseConfig& pack);
// A clock and a line of text in a pill; converts to the label.
Widget TimeLeft(Widget parent, std::string name);

}  // namespace Widgets
