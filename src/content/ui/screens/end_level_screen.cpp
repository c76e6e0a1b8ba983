/*
 * Builds the end-of-match screen and hands its widgets to the fields of Screen_EndLevel. Two
 * verdict banners, a score row, a recap and a continue button hang from one body, and the recap
 * starts hidden. Inside the recap the order of calls matters: the pot with the shared prize comes
 * first, because the reward displays of both sides copy its handles from the screen and share its
 * coin stream. Scores and names start without text.
 */
#include "content/ui/screens/menu_screens.h"
#include "content/ui/widgets/profile.h"
#include "menus/end_level/screen_end_level.h"

namespace Widgets {
namespace {

constexpr float kSideWidth = 480.0f;

// Children made earlier lie behind later ones, so the rays go in before the plate and shine out
// from behind it. The entrance moves the whole banner, plate and rays together.
Widget Verdict(Widget body, std::string name, const Words& word, Color color, bool shining) {
    const Widget verdict = Box(body, std::move(name)).Size(820.0f, 200.0f).At(Anchor::kTop, {0.0f, -90.0f});
    AddEntrance(Animated(verdict), verdict.Self(), Entrance::Pop);
    if (shining) Rays(verdict, 760.0f, Palette::kAction.WithAlpha(0.55f));
    Label(Layer(verdict, "Plate").Look(Looks::Raised(color, 56.0f)), "Text", word, Styles::kHero)
        .Fill({40.0f, 24.0f, 40.0f, 6.0f});
    return verdict;
}

void AddScoreView(Screen_EndLevel& screen, Widget body) {
    const Widget score = Row(body, "screenScore").At(Anchor::kTop, {0.0f, -330.0f}).Enters(Entrance::FromTop, 0.15f);
    screen.screenScore = score;
    // The given name goes to the label, not to the plate around it. The label gets no words here,
    // and the bottom inset of 8 lifts the digits slightly.
    const auto points = [&](std::string name, Color color) {
        return Label(Box(score, "Plate").Look(Looks::Plate(color, 40.0f)).Size(200.0f), std::move(name), {},
                     Styles::kHero)
            .Fill({.bottom = 8.0f});
    };
    screen.txtScorePlayerScreenScore = points("txtScorePlayerScreenScore", Palette::kPlain);
    Label(score, "Dash", Verbatim("-"), Styles::kHero);
    screen.txtScoreOpponentScreenScore = points("txtScoreOpponentScreenScore", Palette::kDanger);
}

UiParticles& CoinStream(Widget pot, Handle<Object> target) {
    auto& coins = Box(pot, "Coins").Size(120.0f, 60.0f).At(Anchor::kCenter).Add<UiParticles>();
    coins.sprite = Sprite::Named(Icons::kGold);
    // Eighteen coins leave within 0.6 seconds and live for 1.0 at most, so a burst is over about
    // 1.6 seconds after it starts.
    coins.count = 18;
    coins.emitSeconds = 0.6f;
    coins.lifeSeconds = {0.9f, 1.0f};
    coins.size = {70.0f, 92.0f};
    coins.speed = {350.0f, 800.0f};
    coins.spin = {-240.0f, 240.0f};
    coins.drag = 3.0f;
    coins.target = target;
    return coins;
}

// The coins come from the pot, which the screen must have by now.
UIEndLevelRewardDisplay& RewardDisplay(const Screen_EndLevel& screen, Widget side, Handle<UiParticles> coins) {
    // Each kind of reward brings its own well, so that a side that wins nothing shows no empty box.
    const Widget well = Box(side, "Reward").Height(210.0f).Wide();
    auto& reward = well.Add<UIEndLevelRewardDisplay>();
    reward.goldColor = Palette::kAction;
    // These handles are copied as they stand now; one set on the screen later would not reach the
    // display. Both sides get the same title, amount, canvas group, emitter and target, and so
    // share one pot.
    reward.txtRewardTitle = screen.txtRewardTitle;
    reward.txtMutualGoldReward = screen.txtMutualGoldReward;
    reward.gameGoldRewardCanvasGroup = screen.gameGoldRewardCanvasGroup;
    reward.coinParticleEmitter = coins;
    reward.mutualCoinTargetT = coins->target;

    // The two variants are layers that fill the same well: gold beside a chest here, gold alone
    // below. Neither is hidden at this point, and the display gets a handle to each.
    const Widget withChest = Layer(well, "withLootboxRewardGO").Look(Looks::DarkWell());
    reward.withLootboxRewardGO = withChest;
    const Widget bag = Box(withChest, "Chest").Size(190.0f).At(Anchor::kRight, {-10.0f, 16.0f});
    Halo(bag, 300.0f, Palette::kAction);
    reward.imgLootbox = Picture(bag, "imgLootbox").Size(170.0f).Idles(Idle::Sway);
    reward.txtLootboxType = Label(bag, "txtLootboxType", {}, Styles::kSmall).AlongBottom(44.0f, {.bottom = -20.0f});
    const Widget few = Box(withChest, "Gold").Size(200.0f, 170.0f).At(Anchor::kLeft, {10.0f, 0.0f}).AsColumn(4.0f);
    reward.imgCoinsWithLootbox = Icon(few, Icons::kGold, 96.0f);
    reward.txtRewardWithLootbox = Label(few, "txtRewardWithLootbox", {}, Styles::kHeading);

    const Widget goldOnly = Layer(well, "withoutLootboxRewardGO").Look(Looks::DarkWell());
    reward.withoutLootboxRewardGO = goldOnly;
    const Widget alone = Amount(goldOnly, "Gold", Icons::kGold, Styles::kTitle).At(Anchor::kCenter);
    reward.imgCoinsWithoutLootbox = alone.Part("Icon");
    reward.txtRewardWithoutLootbox = alone;
    return reward;
}

// The colour darkens downwards. Two panels of 480 and the row's gap of 36 take 996 across, and the
// side padding of 28 leaves 424 for the contents of a panel.
Widget SidePanel(Widget sides, std::string name, Color color) {
    Shape look = Looks::DarkPanel();
    look.top = color;
    look.bottom = Palette::Deeper(color, 0.7f);
    return Column(sides, std::move(name), 14.0f).Look(look).Width(kSideWidth).Pad({28.0f, 40.0f, 28.0f, 28.0f});
}

void AddSides(Screen_EndLevel& screen, Widget sides, Handle<UiParticles> coins) {
    const TextStyle nameStyle = Styles::kStrong.Unmarked();
    const Widget player = SidePanel(sides, "Player", Palette::kPlain).Enters(Entrance::FromLeft);
    PlayerAvatar(player, 170.0f);
    screen.txtPlayerName = Label(player, "txtPlayerName", {}, nameStyle).Height(60.0f);
    screen.txtPlayerTrophies = Amount(player, "txtPlayerTrophies", Icons::kTrophies);
    screen.rewardDisplayPlayer = RewardDisplay(screen, player, coins);
    // This is the gold-only label, so text set through it does not appear beside the chest, which
    // has a label of its own.
    screen.txtPlayerReward = screen.rewardDisplayPlayer->txtRewardWithoutLootbox;

    const Widget opponent = SidePanel(sides, "Opponent", Palette::kDanger).Enters(Entrance::FromRight);
    screen.opponentImage = Avatar(opponent, "opponentImage", 170.0f).Part("Picture");
    screen.txtOpponentName = Label(opponent, "txtOpponentName", {}, nameStyle).Height(60.0f);
    screen.txtOpponentTrophies = Amount(opponent, "txtOpponentTrophies", Icons::kTrophies);
    screen.rewardDisplayOpponent = RewardDisplay(screen, opponent, coins);
    screen.txtOpponentReward = screen.rewardDisplayOpponent->txtRewardWithoutLootbox;
}

void AddOffers(Screen_EndLevel& screen, Widget recap) {
    const Widget offers = Row(recap, "Offers").At(Anchor::kBottom, {0.0f, 236.0f}).Enters(Entrance::Pop, 0.3f);
    const Widget video = BlankButton(offers, "rvButton", Palette::kOffer).Size(640.0f, 144.0f).Shiny();
    // Container and button are one widget, so hiding the container takes the button, its text and
    // its value along.
    screen.rvContainer = video;
    screen.rvButton = video;
    Icon(video, Icons::kVideo, 76.0f);
    screen.rvText = Label(video, "rvText", {}, Styles::kStrong).Flex();
    screen.rvValue = Amount(video, "rvValue", Icons::kGold);
    screen.btn_CompareAttributes = IconButton(offers, "btn_CompareAttributes", "icons/search").Size(144.0f);
    screen.txtLeaguesToUnlock = Tag(offers, "txtLeaguesToUnlock", "leaguestounlock", Palette::kHeader).Scale(1.15f);
}

void AddRecapView(Screen_EndLevel& screen, Widget body) {
    const Widget recap = Layer(body, "screenRecap").Hidden();
    screen.screenRecap = recap;
    Animated(recap);
    // Made before the pot, so that the coins, which belong to the pot, fly over the panels. It is
    // filled after the pot, because RewardDisplay copies the pot's handles.
    const Widget sides = Row(recap, "Sides", 36.0f).At(Anchor::kBottom, {0.0f, 410.0f});
    const Widget pot =
        Column(recap, "Pot", 0.0f).Width(600.0f).At(Anchor::kTop, {0.0f, -330.0f}).Enters(Entrance::Pop, 0.1f);
    screen.txtRewardTitle = Label(pot, "txtRewardTitle", "prize", Styles::kHeading);
    const Widget gold = Amount(pot, "txtMutualGoldReward", Icons::kGold, Styles::kHero.Sized(104.0f));
    screen.txtMutualGoldReward = gold;
    // One widget serves as text and as canvas group, so fading the group fades the icon and the
    // number together.
    screen.gameGoldRewardCanvasGroup = gold;
    // The target box is made and bound to the stream before AddSides runs, so RewardDisplay can
    // read it back from the emitter.
    AddSides(screen, sides, CoinStream(pot, Box(recap, "mutualCoinTargetT")));
    AddOffers(screen, recap);
}

}  // namespace

void AddEndLevelScreen(const UiLayers& ui) {
    const auto [screen, body, root] = FullScreen<Screen_EndLevel>(ui.screens, "Screen_EndLevel");
    ui.gameScreens.screenEndLevel = screen;
    // Both verdicts take the same spot at the top, so they are alternatives.
    screen.txtPlayerVictory = Verdict(body, "txtPlayerVictory", "victory", Palette::kAction, true);
    screen.txtopponentVictory = Verdict(body, "txtopponentVictory", "defeat", Palette::kDanger, false);
    AddScoreView(screen, body);
    AddRecapView(screen, body);
    const Widget place = Box(body, "Continue")
                             .Size(560.0f, 160.0f)
                             .At(Anchor::kBottom, {0.0f, 50.0f})
                             .Enters(Entrance::FromBottom, 0.6f);
    screen.btn_Continue = Button(place, "btn_Continue", "continue", Palette::kConfirm).Fill();
}

}  // namespace Widgets
