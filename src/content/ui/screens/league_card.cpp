/*
 * Builds the card of one league: a picture with badge and titles above, and the terms below. The
 * locked and the unlocked side are both built into the same card, and a LeaguePanel on it holds
 * the handles. Unlocking is a timed sequence around kBreakSeconds, shared by the padlock animation
 * and the confetti. That animation looks up widgets made by the other helpers, so it has to be
 * built after them.
 */
#include "content/ui/screens/league_card.h"

#include "content/ui/widgets.h"
#include "engine/ui/ui_particles.h"
#include "kit/sound/sound_manager.h"
#include "progression/leagues/views/league_panel.h"

namespace Widgets {
namespace {

constexpr Vec2 kCardSize{840.0f, 1330.0f};
constexpr float kPictureHeight = 680.0f;
// Left, bottom, right, top. On a card of 840 by 1330 this leaves 752 by 524 for the terms,
// starting 756 below the top edge. Both sides use it, so their contents fall in the same place.
constexpr Insets kInfoMargins{44.0f, 50.0f, 44.0f, kPictureHeight + 76.0f};
constexpr float kEntryHeight = 184.0f;

// When, within the unlock, the padlock gives way.
constexpr float kBreakSeconds = 0.75f;

void AddScenery(LeaguePanel& panel, Widget card) {
    // The window lies inside the card's outline, so its corners need a radius smaller by that
    // width to run parallel to the outer ones.
    const float radius = Looks::Panel().radius - Metrics::kOutline;
    const Widget top = Box(card, "Scenery").AlongTop(kPictureHeight, Insets::All(Metrics::kOutline));
    const Widget window = Layer(top, "Window").Clip(radius, -1.0f);
    // Negative insets let the picture reach 60 below and 160 above the window, which clips it.
    panel.img_leagueBG = Picture(window, "img_leagueBG").Fill({.bottom = -60.0f, .top = -160.0f});
    panel.img_leagueBG->SetFit(PictureFit::Cover);
    Layer(top, "Outline")
        .Fill(Insets::All(-Metrics::kOutline))
        .Look(Looks::Frame(Palette::kInk, 8.0f, Looks::Panel().radius));
    // A child of the scenery rather than of the window, so the clipping does not touch it.
    panel.img_leagueIcon = Picture(top, "img_leagueIcon").Size(300.0f).At(Anchor::kTop, {0.0f, -92.0f});
}

void AddTitles(LeaguePanel& panel, Widget card) {
    panel.txt_leagueTitle = Heading(card, "txt_leagueTitle", "leaguenumber").At(Anchor::kTop, {0.0f, 26.0f});
    const Widget name = Box(card, "Name").Look(Looks::Plate(Palette::kHeader, 36.0f)).Size(700.0f, 120.0f);
    // The plate's top is 680 - 64 = 616 below the card's top and its bottom at 736. It straddles
    // the lower edge of the picture and ends 20 above the terms.
    name.At(Anchor::kTop, {0.0f, 64.0f - kPictureHeight});
    panel.txt_leagueName =
        Label(name, "txt_leagueName", "League/palm", Styles::kTitle.Sized(66.0f)).Fill({28.0f, 14.0f, 28.0f, 4.0f});
}

// A captioned number in a hollow.
Widget Fact(Widget row, std::string name, const Words& caption, std::string_view icon, Color color = kWhite) {
    // The wells flex, so they share the width of the row. The colour applies to the number, not to
    // the caption.
    const Widget well =
        Box(row, "Fact").Look(Looks::Well()).Height(170.0f).Flex().AsColumn(6.0f).Pad(Insets::Symmetric(12.0f, 0.0f));
    Label(well, "Caption", caption, Styles::kNote);
    return Amount(well, std::move(name), icon, Styles::kStrong.Sized(48.0f).Colored(color));
}

void AddProgress(LeaguePanel& panel, Widget info) {
    const Widget row = Box(info, "Progress").Height(84.0f).Wide();
    // The meter starts 50 in, under the trophy icon, which is 110 wide. The label starts another
    // 60 in, at 110, just where the icon ends.
    const Widget meter = Meter(row, "img_progression", Palette::kAction).Fill({50.0f, 8.0f, 0.0f, 8.0f});
    panel.img_progression = meter.Part("Fill");
    panel.txt_currentTrophyProgression = Label(meter, "txt_currentTrophyProgression").Fill({60.0f, 4.0f, 20.0f, 0.0f});
    Icon(row, Icons::kTrophies, 110.0f).At(Anchor::kLeft);
}

void AddEntries(LeaguePanel& panel, Widget info) {
    // The outer box has a fixed height, so the column above does not shift when the layer inside
    // is switched off for the unlock.
    const Widget entries = Box(info, "Entries").Height(kEntryHeight).Wide();
    const Widget shown = Layer(entries, "Shown");
    AddEntrance(Animated(shown), shown.Self(), Entrance::Pop);
    panel.toDisableForUnlockAnimation = {shown};

    // The free and the paid entry fill the same space and both are built; neither is hidden here,
    // so the choice is left to the user of the panel's two handles.
    const Widget free = Layer(shown, "free_entry");
    panel.free_entry = free;
    panel.btn_Start = MainButton(free, "btn_Start", "play", "icons/ball").Height(kEntryHeight);

    const Widget paid = Layer(shown, "paid_entry").AsRow();
    panel.paid_entry = paid;
    // The video button fills a box of fixed width, and the paid start button flexes over the rest
    // of the row.
    const Widget video = PriceButton(Box(paid, "Video").Size(290.0f, kEntryHeight), "_rvButton", "entry", Icons::kVideo,
                                     Palette::kOffer);
    panel._rvButton = video.Fill();
    panel._rvButtonEntryPriceText = video.Part("Price");
    const Widget start =
        PriceButton(paid, "btn_paidStart", "play", Icons::kGold, Palette::kAction).Height(kEntryHeight).Flex().Shiny();
    start.Get<UIButton>().sound = SoundType::ClickWoosh;
    panel.btn_paidStart = start;
    panel.txt_GoldCost = start.Part("Price");
}

Widget UnlockedSide(LeaguePanel& panel, Widget card) {
    const Widget info = Box(card, "unlockedGameObject").Fill(kInfoMargins).AsColumn(36.0f);
    AddProgress(panel, info);
    const Widget facts = Row(info, "Facts", 14.0f);
    panel.txt_trophyGain =
        Fact(facts, "txt_trophyGain", "win", Icons::kTrophies, Palette::Lighter(Palette::kConfirm, 0.35f));
    panel.txt_trophyLoss =
        Fact(facts, "txt_trophyLoss", "loss", Icons::kTrophies, Palette::Lighter(Palette::kDanger, 0.35f));
    panel.txt_GoldReward = Fact(facts, "txt_GoldReward", "prize", Icons::kGold);
    AddEntries(panel, info);
    return info;
}

Widget LockedSide(LeaguePanel& panel, Widget card) {
    // Covers the whole card, so fading this one layer takes the shade, padlock and terms away
    // together.
    const Widget locked = Layer(card, "lockedGameObject");
    Box(locked, "Shade")
        .Look(Looks::Flat(Palette::kInk.WithAlpha(0.6f), Looks::Panel().radius))
        .AlongTop(kPictureHeight + 12.0f);
    // AddUnlockAnimation finds the padlock by this name, so the two must change together.
    Icon(locked, "icons/lock", 220.0f).Named("Padlock").At(Anchor::kTop, {0.0f, -350.0f});

    const Widget info = Box(locked, "Terms").Fill(kInfoMargins).AsColumn(36.0f);
    const Widget facts = Row(info, "Facts", 14.0f);
    panel.lockedCostText = Fact(facts, "lockedCostText", "entry", Icons::kGold);
    panel.lockedRewardText = Fact(facts, "lockedRewardText", "prize", Icons::kGold);
    const Widget goal =
        Box(info, "Goal").Look(Looks::Plate(Palette::kMutedInk, 40.0f)).Height(280.0f).Wide().AsColumn(10.0f);
    Label(goal.Pad(Insets::Symmetric(24.0f, 0.0f)), "Caption", "unlocksat", Styles::kHeading);
    panel.unlockObjectiveText = Amount(goal, "unlockObjectiveText", Icons::kTrophies, Styles::kHero.Sized(96.0f));
    return locked;
}

void AddConfetti(LeaguePanel& panel, Widget card) {
    auto& confetti = Box(card, "Confetti").At(Anchor::kTop, {0.0f, -380.0f}).Add<UiParticles>();
    confetti.sprite = Sprite::Named("effects/confetti");
    confetti.colors = {Palette::kAction, Palette::kDanger, Palette::kConfirm, Palette::kOffer, kWhite};
    confetti.count = 70;
    confetti.lifeSeconds = {1.2f, 2.0f};
    confetti.size = {36.0f, 60.0f};
    confetti.speed = {500.0f, 1900.0f};
    confetti.spin = {-500.0f, 500.0f};
    confetti.gravity = {0.0f, -1500.0f};
    confetti.drag = 2.2f;
    // Waits as long as the padlock takes to break, so that confetti and sound meet the burst. This
    // relies on the event being raised when the unlock animation starts.
    panel.OnUnlockStarted.Subscribe(&confetti, [&confetti] {
        confetti.After(Seconds(kBreakSeconds), [&confetti] {
            confetti.Play();
            SoundManager::Instance()->PlayOnce("LootboxOpen");
        });
    });
}

// The padlock rattles and bursts, the shade lifts, and the badge and the league's terms spring up.
TransitionPlayer& AddUnlockAnimation(const LeaguePanel& panel, Widget card) {
    constexpr float kRattleSeconds = 0.08f;
    constexpr int kRattles = 5;
    const Widget padlock = card.Part("Padlock");
    auto& player = Box(card, "Unlock").Add<TransitionPlayer>();
    player.realTime = false;
    // Five rattles of 0.08 seconds fill the last 0.4 before the break: they start at 0.35, 0.43,
    // 0.51, 0.59 and 0.67, and the last ends at 0.75.
    for (int rattle = 0; rattle < kRattles; ++rattle) {
        // Even rattles swing to 14 degrees and odd ones to -14. Each starts where the one before
        // ended, the first from upright: 0 to 14, 14 to -14, -14 to 14 and so on.
        const float degrees = rattle % 2 == 0 ? 14.0f : -14.0f;
        const float delay = kBreakSeconds - kRattleSeconds * static_cast<float>(kRattles - rattle);
        player.intro.push_back({padlock,
                                {.degrees = rattle == 0 ? 0.0f : -degrees},
                                {.degrees = degrees},
                                kRattleSeconds,
                                Ease::InOutSine,
                                delay});
    }
    player.intro.push_back({padlock, {}, {.scale = 2.4f}, 0.25f, Ease::OutQuad, kBreakSeconds});
    // The padlock is part of the locked side, so it fades with it while still growing.
    player.intro.push_back({panel.lockedGameObject, {}, {.alpha = 0.0f}, 0.2f, Ease::OutQuad, kBreakSeconds});
    // Grows from nothing between 0.9 and 1.3 seconds, after the locked side has faded out at 0.95
    // at the latest, bar a short overlap.
    player.intro.push_back({panel.unlockedGameObject, {.scale = 0.0f}, {}, 0.4f, Ease::OutBack, kBreakSeconds + 0.15f});
    Object& badge = panel.img_leagueIcon->Self();
    player.intro.push_back({badge, {}, {.scale = 1.5f}, 0.2f, Ease::OutQuad, kBreakSeconds});
    // Takes over at 0.95, exactly when the badge has reached 1.5, and bounces back to normal size
    // by 1.35, the end of the whole animation.
    player.intro.push_back({badge, {.scale = 1.5f}, {}, 0.4f, Ease::OutBounce, kBreakSeconds + 0.2f});
    return player;
}

}  // namespace

Widget LeagueCard(Widget parent, std::string name) {
    const Widget card = Panel(parent, std::move(name)).Size(kCardSize.x, kCardSize.y);
    auto& panel = card.Add<LeaguePanel>();
    AddScenery(panel, card);
    // The order sets the depth: the locked side shades the scenery, while the titles and confetti
    // come later and stay bright above it. The animation needs both sides and the badge to be
    // bound already.
    panel.unlockedGameObject = UnlockedSide(panel, card);
    panel.lockedGameObject = LockedSide(panel, card);
    AddTitles(panel, card);
    AddConfetti(panel, card);
    panel._animator = AddUnlockAnimation(panel, card);
    return card;
}

}  // namespace Widgets
