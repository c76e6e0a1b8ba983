/*
 * Builds the matchmaking screen: a header with the venue, the two contestants, the stakes, a board
 * and a countdown, stacked in a column in the order they are added. The opponent's portrait is a
 * reel of faces. The venue's widgets are spread over the header and the board, and one VenueCard
 * component ties them together and fills them from the selected league whenever it is enabled.
 */
#include "app/app.h"
#include "content/ui/screens/menu_screens.h"
#include "content/ui/widgets.h"
#include "content/ui/widgets/profile.h"
#include "content/ui/widgets/versus.h"
#include "kit/ui/loading_dots.h"
#include "progression/leagues/league_info.h"
#include "progression/matchmaking/views/matchmaking_icon_scrolling.h"
#include "progression/matchmaking/views/screen_matchmaking.h"

namespace Widgets {
namespace {

constexpr float kPortraitSide = 280.0f;
constexpr int kFacesOnReel = 16;
constexpr int kAvatarCount = 12;
constexpr float kBoardRadius = 44.0f;

// Shows where the match is played.
class VenueCard final : public Component {
public:
    // AddHeader binds the title and the badge, and AddBoard the picture. OnEnable uses the three
    // without checking, so both must have run by then.
    Handle<LocalizedLabel> title;
    Handle<Image> badge;
    Handle<Image> picture;

private:
    void OnEnable() override {
        // Read anew on each enabling, so the card follows a change of league between matches. A
        // league must be selected by then, as the pointer is dereferenced at once.
        const LeagueInfo& league = *App::Instance()->GameInfo().currentLeagueSelected;
        title->SetTerm(league.Name());
        badge->SetSprite(league.LeagueIcon());
        picture->SetSprite(league.LeagueBG());
    }
};

MatchmakingIconScrolling& AddReel(Widget portrait) {
    const Widget avatar = Avatar(portrait, "Reel", kPortraitSide);
    const Widget faces = Box(avatar.Part("Window"), "Faces");
    // A strip of 16 faces, 280 wide and 4480 tall, hung from its top edge inside the avatar's
    // window.
    faces.Area().Place(Anchor::kTop, {}, {kPortraitSide, kPortraitSide * kFacesOnReel});
    for (int face = 0; face < kFacesOnReel; ++face) {
        // Stacks the faces downwards without gaps: the first at 0, the second at -280, the last at
        // -4200.
        Picture(faces, "Face", "avatars/default").Size(kPortraitSide).At(Anchor::kTop, {0.0f, -kPortraitSide * face});
    }
    auto& reel = avatar.Add<MatchmakingIconScrolling>();
    reel._headContainer = faces;
    reel.basicPlayerIcon = Sprite::Named("avatars/default");
    // Most opponents should have a face.
    reel.basicIconProbability = 0.15f;
    // Counts from 1 to 12 inclusive, to match the sprite names. A further avatar needs the next
    // number in its name and a higher kAvatarCount.
    for (int number = 1; number <= kAvatarCount; ++number) {
        reel._playerSprites.push_back(Sprite::Named(fmt::format("avatars/player_{}", number)));
    }
    return reel;
}

Widget Stake(Widget parent, std::string name) {
    return Counter(parent, std::move(name), Icons::kGold).Size(230.0f, 88.0f);
}

void AddContestants(Screen_Matchmaking& screen, Widget page) {
    const Widget row = Row(page, "Contestants", 170.0f);
    const Widget player = Contestant(row, "Player", Palette::kPlain, kPortraitSide).Enters(Entrance::FromLeft);
    // The player's portrait is complete with this, so the screen keeps no handle to it. The
    // opponent's needs the reel below.
    PlayerAvatar(player.Part("Portrait"), kPortraitSide);
    screen.txtPlayerName = player.Part("Name");
    screen.playerTrophies = player.Part("Trophies");

    const Widget opponent = Contestant(row, "Opponent", Palette::kDanger, kPortraitSide).Enters(Entrance::FromRight);
    screen.matchmakingIconScrolling = AddReel(opponent.Part("Portrait"));
    screen.txtEnemyName = opponent.Part("Name");
    screen.enemyTrophies = opponent.Part("Trophies");
    // The fixed width keeps the name beside it from shifting as the number of dots changes.
    const Widget dots = Label(opponent.Part("Plate"), "txtDots", {}, Styles::kStrong.Left()).Width(56.0f);
    dots.Add<ChangeThisPlease::LoadingDots>().delay = 0.3f;
    screen.txtDots = dots;

    VersusMark(Box(row, "Middle").At(Anchor::kTop, {0.0f, -100.0f}).Enters(Entrance::Pop, 0.2f), 150.0f);
}

void AddPrize(Screen_Matchmaking& screen, Widget page) {
    const Widget row = Row(page, "Stakes", 36.0f).Enters(Entrance::Pop, 0.15f);
    screen.playerBet = Stake(row, "playerBet");
    const Widget prize = Box(row, "Prize").Look(Looks::Plate(Palette::kAction, 40.0f)).Size(400.0f, 150.0f).Shiny();
    // Raised 34 above the top of the plate, so the caption sits across its edge.
    Tag(prize, "Caption", "prize", Palette::kHeader).At(Anchor::kTop, {0.0f, 34.0f});
    screen.txtMutualReward =
        Amount(prize, "txtMutualReward", Icons::kGold, Styles::kTitle).At(Anchor::kCenter, {0.0f, -4.0f});
    screen.enemyBet = Stake(row, "enemyBet");
}

// The venue lies under the teams' stats, and is all there is to see without the meta game.
void AddBoard(Screen_Matchmaking& screen, Widget page, VenueCard& venue) {
    const Widget board = Box(page, "Board").Size(940.0f, 600.0f).Enters(Entrance::FromBottom);
    // Clipped 4 inside the board with a radius of 40. The outline, 8 wide and drawn later, covers
    // the cut edge.
    const Widget window = Layer(board, "Window").Clip(kBoardRadius - 4.0f, 4.0f);
    venue.picture = Picture(window, "Venue").Fill({.top = -300.0f});
    venue.picture->SetFit(PictureFit::Cover);
    Layer(board, "Outline").Look(Looks::Frame(Palette::kInk, 8.0f, kBoardRadius));

    // Lies over the venue and under the cover, and stays hidden until the stats are to be shown.
    const Widget stats = TeamStats(board, screen).Fill().Look(Looks::DarkPanel()).Hidden();
    AddEntrance(Animated(stats), stats.Self(), Entrance::Pop);

    const Widget cover = Layer(board, "Cover");
    Layer(cover, "Shade").Look(Looks::Flat(Palette::kInk.WithAlpha(0.45f), kBoardRadius));
    // The sway is on the box and the bob on the icon inside it, so the two motions add up.
    const Widget orbit = Box(cover, "Orbit").Idles(Idle::Sway);
    Icon(orbit, "icons/search", 280.0f).Idles(Idle::Bob);
    AddEntrance(Animated(cover), cover.Self(), Entrance::Fade);
    // The cover's own player is what the screen uses to reveal the board, apart from the entrances
    // of the rest.
    screen.revealAnimation = Animated(cover);
}

void AddCountdown(Screen_Matchmaking& screen, Widget page) {
    const Widget row = Box(page, "Countdown").Size(960.0f, 120.0f).AsRow();
    const Widget dial = Dial(row, "camembertFillImage", 116.0f);
    Icon(dial, "icons/ball", 66.0f).Idles(Idle::Spin);
    // The screen gets the filling part of the dial, not the dial, so the ball in the middle is
    // unaffected.
    screen.camembertFillImage = dial.Part("Fill");
    screen.txtMatchSartingDelay = Label(row, "txtMatchSartingDelay", "matchwillstart", Styles::kHeading.Sized(60.0f));
}

VenueCard& AddHeader(Screen_Matchmaking& screen, Widget body) {
    const Widget header = Box(body, "Header").AlongTop(kTopBarHeight).AsRow(16.0f).Pad({24.0f, 0.0f, 24.0f, 8.0f});
    auto& venue = header.Enters(Entrance::FromTop).Add<VenueCard>();
    venue.badge = Picture(header, "Badge").Size(140.0f);
    // The term is a stopgap until VenueCard puts in the name of the selected league.
    venue.title = Label(header, "Venue", "League/training", Styles::kTitle.Left()).Flex();
    screen.btnSettings = SettingsGear(header);
    return venue;
}

}  // namespace

void AddMatchmakingScreen(const UiLayers& ui) {
    const auto [screen, body, root] = FullScreen<Screen_Matchmaking>(ui.screens, "Screen_Matchmaking");
    ui.gameScreens.screenMatchmaking = screen;
    Backdrop(root, Palette::kSky, Palette::Deeper(Palette::kHeader, 0.3f));

    // The header comes first because it makes the VenueCard to which AddBoard adds the picture.
    VenueCard& venue = AddHeader(screen, body);
    const Widget page = Box(body, "Page").Fill({.top = kTopBarHeight}).AsColumn(62.0f);
    AddContestants(screen, page);
    AddPrize(screen, page);
    AddBoard(screen, page, venue);
    AddCountdown(screen, page);
}

}  // namespace Widgets
