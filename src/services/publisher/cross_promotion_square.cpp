/*
 * Puts a tappable picture of the next promoted game into the element, and takes it away again. The
 * handle shown_ tells whether a square is up, which makes a second Show or Hide harmless. The turn
 * is shared with the adverts, so each showing moves their rotation on too.
 */
#include "services/publisher/cross_promotion_square.h"

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "services/publisher/analytics.h"
#include "services/publisher/promoted_games.h"
#include "services/publisher/views/advert_card.h"
#include "services/sheets/parts.h"
#include "services/sheets/sheet_button.h"

namespace services {
namespace {

using namespace engine;

constexpr float kPopSeconds = 0.3f;

Object& AddSquare(Object& parent, Vec2 size, const PromotedGame& game) {
    // The corners scale with the width: 200 units give a radius of 52.
    const Shape frame{.radius = size.x * 0.26f, .shadowDrop = 8, .shadowBlur = 12, .shadowColor = kInk.WithAlpha(0.4f)};
    Image& square = AddBox(parent, "btn_CrossPromotion", {Anchor::kCenter, {}, size}, frame);
    square.catchesPointer = true;
    // The game is captured by reference and read at the tap, so it must come from the loaded list
    // and not be a temporary.
    square.Self().Add<SheetButton>([&game] {
        Analytics::CustomEvent("cross_promotion_opened", {{"game", game.titleTerm}}, "ads");
        // This bypasses Ads, so no "ad_closed" event follows and Ads does not count the card as
        // showing.
        OpenAdvertCard(game, false);
    });
    AddPicture(square.Self(), "Picture", {Anchor::kCenter, {}, size * 0.92f}, game.picture);
    Object& tag =
        AddBox(square.Self(), "Tag", {Anchor::kBottom, {0, -16}, {84, 44}}, {.radius = Shape::kRound, .top = kInk})
            .Self();
    AddTerm(tag, "Publisher/ad_short_tag", {Anchor::kCenter, {}, {70, 40}}, {28, kWhite});
    return square.Self();
}

}  // namespace

void CrossPromotionSquare::Show() {
    if (shown_) return;
    const BuildScope scope;
    shown_ = AddSquare(Self(), Area().Size(), NextPromotedGame());
    Tween::Scale(shown_, 1.0f, kPopSeconds).From(0.0f).Ease(Ease::OutBack).Unscaled();
}

void CrossPromotionSquare::Hide() {
    if (!shown_) return;
    shown_->SetActive(false);
    std::exchange(shown_, nullptr)->Destroy();
}

}  // namespace services
