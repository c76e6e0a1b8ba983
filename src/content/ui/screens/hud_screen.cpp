/*
 * Builds the match HUD and binds its widgets to Screen_HUD: a score board, a time-out count,
 * gesture hints, a match point call, the booster panel and a full-screen transition with a banner
 * for each side. The hints, the call, the count and the transition start hidden. The transition's
 * banners carry their own players, whose end is reported back to the HUD. The gesture hand and the
 * captioned hint are open to other screens as well.
 */
#include "content/ui/screens/hud_screen.h"

#include "content/ui/shop/shop_content.h"
#include "content/ui/widgets/profile.h"
#include "engine/ui/image.h"
#include "engine/ui/rehearsal.h"
#include "match/hud/gesture_hint.h"
#include "match/hud/screen_hud.h"
#include "progression/consumables/views/panel_consumable.h"

using namespace Widgets;

namespace {

constexpr TextStyle kName = Styles::kStrong.Sized(40.0f).Unmarked();
// Length of a banner's cheer, from the start of its intro to the end of its settling. AddBanner
// counts back from this to place the last steps.
constexpr float kTransitionSeconds = 1.5f;

struct Scorer {
    Widget name;
    Widget score;
};

// The scores meet in the middle of the board, so the opponent's half is the player's mirrored.
Scorer BoardHalf(Widget board, const std::string& who, Color color, bool mirrored) {
    // Measured from the outer edge, the tag covers 0 to 380 and the plate 296 to 420, so the plate
    // overlaps the tag by 84. The name starts at 22 and is 256 wide, so it ends at 278, clear of
    // the plate.
    const Widget half = Box(board, who + "Half").Size(420.0f, 124.0f);
    const Vec2 inner = mirrored ? Anchor::kLeft : Anchor::kRight;
    const Vec2 outer = mirrored ? Anchor::kRight : Anchor::kLeft;
    const Widget tag = Box(half, "Tag").Look(Looks::Pill()).Size(380.0f, 76.0f).At(outer);
    const Widget name =
        Label(tag, who + "Name", {}, kName).Size(256.0f, 64.0f).At(outer, {mirrored ? -22.0f : 22.0f, 0.0f});
    const Widget plate = Box(half, "Plate").Look(Looks::Raised(color, 30.0f)).Size(124.0f).At(inner);
    return {name, Label(plate, who + "Score", {}, Styles::kHero.Sized(80.0f)).Fill({.bottom = 12.0f})};
}

void AddScoreBoard(Screen_HUD& hud, Widget body) {
    const Widget board = Row(body, "scoreBoard", 14.0f).At(Anchor::kTop, {0.0f, -Metrics::kGap});
    AddEntrance(Animated(board), board.Self(), Entrance::FromTop);
    hud.scoreBoard = board;
    const Scorer player = BoardHalf(board, "player", Palette::kPlain, false);
    const Scorer opponent = BoardHalf(board, "opponent", Palette::kDanger, true);
    hud.playerName = player.name;
    hud.playerScore = player.score;
    hud.opponentName = opponent.name;
    hud.opponentScore = opponent.score;
}

// What AddTransition needs from a finished banner. The cheer is a reference to a component on the
// banner itself, so it is valid only as long as the banner exists.
struct Banner {
    Widget avatar;
    Scorer scorer;
    TransitionPlayer& cheer;
};

// The banner of the side that scored swells in a golden glow, with rays bursting from behind it.
// The bursts lie behind both banners, so that neither covers the other.
Banner AddBanner(Widget view, Widget bursts, const std::string& who, Color color, float y, Entrance entrance) {
    constexpr Vec2 kSize{880.0f, 230.0f};
    const Widget slot =
        Box(view, who + "Banner").Size(kSize.x, kSize.y).At(Anchor::kCenter, {0.0f, y}).Enters(entrance);
    // Same size and place as the slot, so that the effects are centred on the banner though they
    // hang from another parent. The entrance moves the slot alone; the burst stays put.
    const Widget burst = Box(bursts, who + "Burst").Size(kSize.x, kSize.y).At(Anchor::kCenter, {0.0f, y});
    const Widget glow = Halo(burst, 1000.0f, Palette::kAction);
    const Widget rays = Rays(burst, 900.0f, Palette::kAction.WithAlpha(0.85f));
    // The effects' first step starts 0.45 seconds into the cheer. Without this they would stand in
    // full view until then.
    for (const Widget& effect : {glow, rays}) FadeGroup::Of(effect.Self()).alpha = 0.0f;
    const Widget banner = Layer(slot, "Banner").Look(Looks::Raised(color, 48.0f)).Shiny();
    // The name doubles as a switch: exactly "Player" gets the player's own avatar, and another
    // name gets a plain one whose picture the caller has to bind.
    const Widget avatar = (who == "Player" ? PlayerAvatar(banner, 164.0f) : Avatar(banner, "Avatar", 164.0f))
                              .At(Anchor::kLeft, {32.0f, 6.0f});
    const Widget name = Label(banner, "txt" + who + "Name", {}, kName.Sized(60.0f).Left()).Size(410.0f, 110.0f);
    name.At(Anchor::kLeft, {224.0f, 6.0f});
    const Widget well =
        Box(banner, "Well").Look(Looks::DarkWell()).Size(180.0f, 164.0f).At(Anchor::kRight, {-32.0f, 6.0f});
    const Widget score = Label(well, "transition" + who + "Score", {}, Styles::kHero).Fill();

    constexpr UiPose kSwollen{.scale = 1.1f};
    constexpr float kSettleSeconds = 0.2f;
    auto& cheer = banner.Add<TransitionPlayer>();
    cheer.realTime = false;
    constexpr float kSettleFrom = kTransitionSeconds - kSettleSeconds;
    // A step lists target, start pose, end pose, seconds, easing and delay. The banner swells from
    // 0.45 to 0.75, holds, and settles from 1.3 to 1.5, which is kTransitionSeconds.
    cheer.intro = {{banner.Self(), {}, kSwollen, 0.3f, Ease::OutBack, 0.45f},
                   {banner.Self(), kSwollen, {}, kSettleSeconds, Ease::InQuad, kSettleFrom}};
    for (const Widget& effect : {glow, rays}) {
        cheer.intro.push_back({effect.Self(), {.scale = 0.5f, .alpha = 0.0f}, {}, 0.35f, Ease::OutBack, 0.45f});
        // Fades out in step with the settling banner and ends at alpha 0, so the glow and rays are
        // gone when the cheer is over.
        cheer.intro.push_back(
            {effect.Self(), {}, {.scale = 1.1f, .alpha = 0.0f}, kSettleSeconds, Ease::InQuad, kSettleFrom});
    }
    return {avatar, {name, score}, cheer};
}

void AddTransition(Screen_HUD& hud, Widget root) {
    const Widget view = Layer(root, "transitionScreen");
    Animated(view);
    // The order of these layers sets the depth: dim sheet, then bursts, then the banners.
    Layer(view, "Dim").Look(Looks::Flat(Palette::kInk.WithAlpha(0.55f))).Enters(Entrance::Fade);
    const Widget bursts = Layer(view, "Bursts");
    const Banner top = AddBanner(view, bursts, "Opponent", Palette::kDanger, 210.0f, Entrance::FromRight);
    const Banner bottom = AddBanner(view, bursts, "Player", Palette::kPlain, -70.0f, Entrance::FromLeft);
    hud.transitionScreen = view.Hidden();
    hud.opponentImage = top.avatar.Part("Picture");
    hud.txtOpponentName = top.scorer.name;
    hud.transitionOpponentScore = top.scorer.score;
    hud.transitionAnimationTop = top.cheer;
    hud.txtPlayerName = bottom.scorer.name;
    hud.transitionPlayerScore = bottom.scorer.score;
    hud.transitionAnimationBot = bottom.cheer;
    // Each banner reports for itself, so if both cheers play, Transition_Finished is called twice.
    for (const Banner* banner : {&top, &bottom})
        banner->cheer.OnIntroFinished.Subscribe(&hud, &Screen_HUD::Transition_Finished);
}

Widget HintView(Widget body, std::string name, std::string_view gesture) {
    const Widget view = Layer(body, std::move(name)).Hidden();
    AddEntrance(Animated(view), view.Self(), Entrance::Fade);
    GestureHand(view, gesture).At(Anchor::kBottom, {250.0f, 330.0f});
    return view;
}

// The term is both the name of the pill and the text to look up.
Widget Caption(Widget view, const char* term) {
    const Widget pill = Box(view, term).Look(Looks::Pill()).Size(920.0f, 110.0f).At(Anchor::kBottom, {0.0f, 70.0f});
    Label(pill, "Text", term).Fill(Insets::Symmetric(40.0f, 10.0f));
    return pill;
}

void AddHints(Screen_HUD& hud, Widget body) {
    hud.serviceTutorial = GestureHintView(body, "serviceTutorial", "Swipe", "hint_swipe_to_serve");
    hud.blockTutorial = GestureHintView(body, "blockTutorial", "Swipe", "hint_swipe_to_block");

    const Widget timedServe = HintView(body, "newServiceTutorial", "Tap");
    hud.newServiceTutorial = timedServe;
    hud.newServiceAnimator = timedServe;
    hud.newServiceAnimator->SetLoop(true);
    // The three captions lie on the same spot and just the first starts visible, so showing
    // another means hiding the one before. Their order here is their index in the list.
    hud.serviceInstructions = {Caption(timedServe, "hint_toss_and_serve"),
                               Caption(timedServe, "hint_tap_to_toss").Hidden(),
                               Caption(timedServe, "hint_swipe_now").Hidden()};
}

void AddMatchPoint(Screen_HUD& hud, Widget body) {
    const Widget banner = Box(body, "matchPoint").Size(800.0f, 170.0f).At(Anchor::kTop, {0.0f, -230.0f}).Hidden();
    // The tilt sits on the plate inside, so the entrance can pose the banner without undoing it.
    const Widget plate = Layer(banner, "Plate").Look(Looks::Raised(Palette::kAction, 48.0f)).Turn(3.0f);
    Label(plate, "Text", "match_point", Styles::kHero.Sized(92.0f)).Fill({40.0f, 20.0f, 40.0f, 8.0f});
    AddEntrance(Animated(banner), banner.Self(), Entrance::Pop);
    hud.matchPoint = banner;
}

}  // namespace

Widget GestureHand(Widget parent, std::string_view gesture) {
    constexpr Vec2 kFingertip{0.375f, 0.95f};
    const Widget spot = Box(parent, "Gesture");
    auto& hint = spot.Add<GestureHint>();
    const Shape streak{.radius = Shape::kRound, .top = kWhite, .bottom = kTransparent};
    hint.streak = Box(spot, "Streak").Look(streak).Width(44.0f);
    hint.ripple = Icon(spot, "effects/ring", 240.0f);
    hint.hand = Icon(spot, "icons/hand", 190.0f);
    // The pivot moves to the fingertip, about 71 across and 180 up on an icon of 190. With the
    // position then set to zero, the fingertip, not the middle of the hand, rests on the spot
    // where the ripple is centred.
    hint.hand->SetPivot(kFingertip);
    hint.hand->SetAnchoredPosition({});
    // Comes last, once the streak, ripple and hand it acts with are bound.
    hint.Play(gesture);
    return spot;
}

Widget GestureHintView(Widget body, std::string name, std::string_view gesture, const char* caption) {
    const Widget view = HintView(body, std::move(name), gesture);
    Caption(view, caption);
    return view;
}

void AddHudScreen(const UiLayers& ui) {
    const auto [hud, body, root] = FullScreen<Screen_HUD>(ui.screens, "Screen_HUD");
    ui.gameScreens.screenHUD = hud;
    AddScoreBoard(hud, body);
    hud.tm_TimeOut = Label(body, "tm_TimeOut", {}, Styles::kHero.Sized(170.0f).Colored(Palette::kAction))
                         .Size(260.0f)
                         .At(Anchor::kTop, {0.0f, -190.0f})
                         .Hidden();
    AddHints(hud, body);
    AddMatchPoint(hud, body);
    const Widget boosters = BoosterPanel(body).At(Anchor::kBottomLeft, {Metrics::kMargin, 220.0f});
    // Both fields are taken from the one booster panel.
    hud.panelConsumable = boosters;
    hud.btnConsumable = boosters;
    // Added to the root after the body, so it covers everything in the body, including what is
    // added there later.
    AddTransition(hud, root);

    // Never shown: rehearsing it readies the glyphs of the scores, countdowns and calls to come.
    Label(body, "Alphabet", Verbatim("0123456789!ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"), Styles::kSmall)
        .Hidden();
    root.Add<Rehearsal>();
}
