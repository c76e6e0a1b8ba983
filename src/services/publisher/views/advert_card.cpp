/*
 * Builds the full-screen card for a promoted game and ties it to the Advert that times it.
 * OpenAdvertCard puts an Advert and a Countdown on one overlay, then adds the poster, the header
 * and the footer. The advert owns the time; the countdown only copies its state into the caption,
 * bar and skip button on each frame. When the advert closes, by itself or by the button, its event
 * closes the overlay.
 */
#include "services/publisher/views/advert_card.h"

#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/tween/tween.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "services/publisher/advert.h"
#include "services/publisher/promoted_games.h"
#include "services/sheets/overlay.h"
#include "services/sheets/parts.h"

namespace services {
namespace {

using namespace engine;
using namespace engine::Anchor;

constexpr Color kShade = kInk.WithAlpha(0.45f);
constexpr Color kGold = Color::Hex(0xFFC426);
constexpr Shape kShadedPill{.radius = Shape::kRound, .top = kShade};
constexpr float kSwayDegrees = 2.5f;
constexpr float kSwaySeconds = 1.3f;

// Uses its four handles without checking them, so all must be set before it is enabled; AddHeader
// and AddFooter fill in three.
class Countdown final : public Component {
public:
    Handle<Advert> advert;
    Handle<Slider> bar;
    Handle<LocalizedLabel> caption;
    Handle<FadeGroup> skipButton;

private:
    // Refreshes at once, so that the widgets do not wait for the first frame to get their values.
    void OnEnable() override { OnFrame(); }

    void OnFrame() override {
        // Rounds up, so 2.1 seconds left reads as 3. The minimum of 1 keeps the caption from
        // showing 0 when the time runs out.
        const int seconds = std::max(1, static_cast<int>(std::ceil(advert->SecondsLeft())));
        caption->SetTerm(advert->IsRewarded() ? "Publisher/ad_reward_in" : "Publisher/ad_closes_in", {seconds});
        // A rewarded advert lasts 4 seconds, so after 1 second the bar stands at 0.25.
        bar->SetValue(advert->Progress());
        skipButton->alpha = advert->CanSkip() ? 1.0f : 0.0f;
        // Changes together with the alpha, so that the button takes no taps while it is invisible.
        skipButton->catchesPointer = advert->CanSkip();
    }
};

void AddPitch(Object& content, const PromotedGame& game) {
    const Shape frame{.radius = 170, .shadowDrop = 24, .shadowBlur = 40, .shadowColor = kShade};
    Object& poster = AddBox(content, "Poster", {kCenter, {0, 190}, {700, 700}}, frame).Self();
    // The picture is 26 units smaller than the poster, which leaves a border of 13 on each side.
    AddPicture(poster, "Picture", {kCenter, {}, {674, 674}}, game.picture);
    // Starts at one end of the swing, so that the tween to the opposite angle and back is even
    // about the upright. There and back takes 2.6 seconds.
    poster.SetLocalRotation(Euler({0, 0, -kSwayDegrees}));
    Tween::LocalRotate(poster, Euler({0, 0, kSwayDegrees}), kSwaySeconds)
        .Ease(Ease::InOutSine)
        .Loops(Tween::kForever, LoopType::Yoyo)
        .Unscaled();

    AddTerm(content, game.titleTerm, {kCenter, {0, -290}, {980, 150}}, {116, kWhite});
    AddTerm(content, game.sloganTerm, {kCenter, {0, -410}, {940, 80}}, {50, kWhite.WithAlpha(0.88f)});
}

void AddHeader(Object& content, Countdown& countdown) {
    Object& tag = AddBox(content, "Tag", {kTopLeft, {40, -62}, {330, 76}}, kShadedPill).Self();
    AddTerm(tag, "Publisher/ad_tag", {kCenter, {}, {290, 60}}, {36, kWhite});
    // Dereferences countdown.advert while building, so that handle must be set before this call.
    Object& skip = AddButton(content, "btn_Skip", "Publisher/ad_skip", {kTopRight, {-40, -40}, {270, 120}}, {kShade},
                             [&advert = *countdown.advert] { advert.Skip(); });
    countdown.skipButton = FadeGroup::Of(skip);
}

void AddFooter(Object& content, Countdown& countdown) {
    Object& caption = AddText(content, "Caption", {kBottom, {0, 130}, {900, 80}}, {52, kWhite}).Self();
    countdown.caption = caption.Add<LocalizedLabel>();
    Object& track = AddBox(content, "Bar", {kBottom, {0, 76}, {900, 32}}, kShadedPill).Self();
    countdown.bar = track.Add<Slider>();
    countdown.bar->fill = track.AddChild("Fill").Add<Image>(Shape{.radius = Shape::kRound, .top = kGold}).Area();
    countdown.bar->fill->Stretch();
}

}  // namespace

Advert& OpenAdvertCard(const PromotedGame& game, bool rewarded) {
    const BuildScope scope;
    Overlay& overlay = Overlay::Open("AdvertCard", {.top = game.top, .bottom = game.bottom});
    Advert& advert = overlay.Self().Add<Advert>(rewarded);
    // The card closes itself, so a caller may ignore the returned advert, as the cross-promotion
    // square does.
    advert.OnClosed.Subscribe(&overlay, [&overlay] { overlay.Close(); });
    Countdown& countdown = overlay.Self().Add<Countdown>();
    countdown.advert = advert;

    AddPitch(overlay.Content(), game);
    AddHeader(overlay.Content(), countdown);
    AddFooter(overlay.Content(), countdown);
    return advert;
}

}  // namespace services
