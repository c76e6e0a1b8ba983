/*
 * Builds the views of a character's stats and connects them to their display components. StatBars
 * stacks one StatBar per stat, while StatColumn and StatStrip show bare amounts through a
 * CharacterStatDisplay. Names, icons and settings come from the catalogue by stat number, so loops
 * run over StatType's values from 0 to kStatCount - 1. ComparisonArrow stands apart and only
 * compares.
 */
#include "content/catalogue/catalogue.h"
#include "content/ui/widgets.h"
#include "content/ui/widgets/cards.h"
#include "progression/cards/views/character_stat_display.h"
#include "progression/cards/views/stat_display.h"

namespace Widgets {
namespace {

constexpr Color kBetter = Color::Hex(0x8CFF6A);

const StatConfig& ConfigOf(int stat) { return Catalogue::Get().stats.at(stat); }

// Adds a second fill behind the bar's own and a number over its right end. Both start hidden, each
// on its own, so whatever shows the preview has to activate both.
ChangeThisPlease::StatDisplay_Upgrade& Preview(Widget bar, const std::string& name, Color color) {
    const Widget under = UnderBar(bar, name + "Bar", color).Hidden();
    const Widget number = Label(bar, name, {}, Styles::kSmall).At(Anchor::kRight, {-20.0f, 2.0f}).Hidden();
    auto& preview = number.Add<ChangeThisPlease::StatDisplay_Upgrade>();
    preview.slider = under;
    preview.tm_upgradeValue = number;
    return preview;
}

}  // namespace

Widget StatBar(Widget parent, StatType type, bool detailed) {
    // The other sizes follow from this: a detailed row of 76 has an icon of 80 and a bar about 55
    // high, a compact one of 46 has 50 and about 33.
    const float height = detailed ? 76.0f : 46.0f;
    const Widget row = Row(parent, std::string(NameOf(type)), 10.0f).Height(height);
    auto& display = row.Add<StatDisplay>();
    display.statConfig = ConfigOf(static_cast<int>(type));
    display.statImage = Picture(row, "statImage").Size(height + 4.0f);
    if (detailed) display.statTxt = Label(row, "statTxt", {}, Styles::kBody.Sized(40.0f).Left()).Width(210.0f);
    const Widget bar = Bar(row, "slider", detailed ? Palette::kPlain : Palette::kAction).Height(height * 0.72f).Flex();
    display.slider = bar;
    display.statValue =
        Label(row, "statValue", {}, detailed ? Styles::kStrong : Styles::kSmall).Width(detailed ? 96.0f : 64.0f);
    // A compact row leaves statTxt, upgradeDisplay and maxDisplay unset, so code that reads them
    // must allow for that.
    if (!detailed) return row;
    display.upgradeDisplay = Preview(bar, "upgradeDisplay", kBetter);
    // Second on purpose: UnderBar puts the newest fill at the back, so the maximum shows only
    // where it reaches past the upgrade.
    display.maxDisplay = Preview(bar, "maxDisplay", Palette::kAction);
    return row;
}

Widget StatBars(Widget parent, std::string name) {
    const Widget column = Column(parent, std::move(name), 4.0f);
    auto& list = column.Add<StatList>();
    // Added in stat order, so an index in statDisplays is also the StatType's value.
    for (int stat = 0; stat < kStatCount; ++stat)
        list.statDisplays.push_back(StatBar(column, static_cast<StatType>(stat)));
    return column;
}

Widget StatColumn(Widget parent, std::string name) {
    const Widget column = Column(parent, std::move(name), 0.0f).Width(140.0f);
    auto& display = column.Add<CharacterStatDisplay>();
    display.greenColor = kBetter;
    display.characterImage = Picture(column, "characterImage").Size(132.0f);
    // The reference matters: each label is stored in the display's own array. The amounts stand in
    // stat order without icons, so the column is read beside something that names them.
    for (auto& amount : display.txtAmounts) amount = Label(column, "Amount", Verbatim("0")).Height(72.0f);
    return column;
}

Widget StatStrip(Widget parent, std::string name) {
    const Widget strip = Row(parent, std::move(name), 8.0f)
                             .Look(Looks::Pill())
                             .Size(kStatStripSize.x, kStatStripSize.y)
                             .Pad(Insets::Symmetric(24.0f, 0.0f));
    auto& display = strip.Add<CharacterStatDisplay>();
    display.greenColor = kBetter;
    for (int stat = 0; stat < kStatCount; ++stat) {
        // Passes the icon on by name, because Amount looks its sprite up again; an empty name
        // gives a number without an icon. txtAmounts needs room for kStatCount entries. Flex
        // spaces the amounts evenly.
        display.txtAmounts[stat] = Amount(strip, "Amount", ConfigOf(stat).icon.Name()).Flex();
    }
    return strip;
}

Widget ComparisonArrow(Widget parent, std::string name) {
    const Widget box = Box(parent, std::move(name)).Size(56.0f);
    auto& arrow = box.Add<MatchmakingArrow>();
    // The three signs share one box, and only this one starts visible. Whoever shows an arrow has
    // to hide it, or they overlap.
    arrow.equalsArrow = Label(box, "Equals", Verbatim("="));
    arrow.strongerArrow = Icon(box, "icons/arrow_up", 56.0f).Hidden();
    arrow.weakerArrow = Icon(box, "icons/arrow_down", 56.0f).Hidden();
    return box;
}

}  // namespace Widgets
