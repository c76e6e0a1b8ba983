/*
 * Builds the face-to-face displays by nesting widgets: a contestant's portrait, name and trophies,
 * the tilted versus mark, and a table of two teams with a column of arrows between them. TeamStats
 * and its helper AddArrows also store the pieces they make in the caller's TeamComparison. The
 * team plates and the arrow column share the height constants, which keeps the rows of arrows
 * level with the rows of stats.
 */
#include "content/ui/widgets/versus.h"

#include "content/catalogue/catalogue.h"
#include "content/ui/widgets.h"
#include "progression/cards/views/character_stat_display.h"
#include "progression/cards/views/matchmaking_arrow.h"
#include "progression/matchmaking/views/team_comparison.h"

namespace Widgets {
namespace {

// As a StatColumn has them.
constexpr float kPortraitHeight = 132.0f;
constexpr float kStatHeight = 72.0f;
// One portrait above a stack of stat rows: with five stats, 132 + 5 * 72 = 492.
constexpr float kTableHeight = kPortraitHeight + kStatHeight * kStatCount;

Widget Team(Widget table, Color side) {
    // The extra 36 covers the bottom padding of 12 and leaves 24 to spare. AsRow has to come
    // before Pad, which writes to the StackLayout that AsRow adds.
    const Widget team = Box(table, "Team").Size(300.0f, kTableHeight + 36.0f).AsRow(0.0f).Pad({.bottom = 12.0f});
    return team.Look(Looks::Plate(Palette::Deeper(side, 0.45f), 32.0f));
}

void AddArrows(Widget table, TeamComparison& comparison) {
    // The top padding skips the height of the portraits, so the first arrows start level with the
    // first stat.
    const Widget column = Column(table, "Arrows", 0.0f).Width(210.0f).Pad({.bottom = 12.0f, .top = kPortraitHeight});
    for (const StatConfig& stat : Catalogue::Get().stats) {
        const Widget row = Row(column, "Stat", 6.0f).Height(kStatHeight);
        auto& arrows = row.Add<StatArrowDisplayer>();
        arrows.matchmakingArrowLeft = ComparisonArrow(row, "Left");
        Icon(row, stat.icon.Name(), 66.0f);
        arrows.matchmakingArrowRight = ComparisonArrow(row, "Right");
        // Appended in the catalogue's order, so entry i belongs to stat i as long as the list was
        // empty before.
        comparison.statArrowDisplayer.push_back(arrows);
    }
}

}  // namespace

Widget Contestant(Widget parent, std::string name, Color side, float portraitSide) {
    const Widget column = Column(parent, std::move(name), 14.0f).Width(portraitSide + 130.0f);
    Box(column, "Portrait").Size(portraitSide);
    const Widget plate = Box(column, "Plate").Look(Looks::Plate(side)).Height(88.0f).Wide().AsRow(0.0f);
    // Pad returns the plate itself, so the label becomes the plate's child. The insets run left,
    // bottom, right, top.
    Label(plate.Pad({20.0f, 8.0f, 20.0f, 0.0f}), "Name", {}, Styles::kStrong.Unmarked());
    Counter(column, "Trophies", Icons::kTrophies).Size(230.0f, 88.0f);
    return column;
}

Widget VersusMark(Widget parent, float size) {
    return Label(parent, "Versus", "versus", Styles::kHero.Sized(size).Colored(Palette::kAction)).Turn(8.0f);
}

Widget TeamStats(Widget parent, TeamComparison& comparison) {
    const Widget table = Row(parent, "metaGameObject", 6.0f);
    comparison.metaGameObject = table;
    const Widget own = Team(table, Palette::kPlain);
    comparison.playerStatDisplayCharacter1 = StatColumn(own, "playerStatDisplayCharacter1");
    comparison.playerStatDisplayCharacter2 = StatColumn(own, "playerStatDisplayCharacter2");
    AddArrows(table, comparison);
    const Widget theirs = Team(table, Palette::kDanger);
    comparison.opponentStatDisplayCharacter1 = StatColumn(theirs, "opponentStatDisplayCharacter1");
    comparison.opponentStatDisplayCharacter2 = StatColumn(theirs, "opponentStatDisplayCharacter2");
    return table;
}

}  // namespace Widgets
