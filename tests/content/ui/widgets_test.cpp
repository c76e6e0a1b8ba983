/*
 * Builds widgets on a test canvas, lets frames run and then checks text fit, measured widths and
 * how a button behaves inside a scrolling list. AddGallery packs a wide mix of widgets into one
 * page for the first test, while the other two build just the few they measure. Sizes are read
 * after RunFrames, once the layout has had a chance to run.
 */
#include "content/ui/widgets.h"

#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_audit.h"
#include "kit/ui/scroll_ui_button.h"
#include "support/canvas_test.h"
#include "support/drawing_test.h"

namespace Widgets {
namespace {

using WidgetsTest = CanvasTest;

void AddGallery(Widget canvas) {
    Backdrop(canvas);
    const Widget page = Layer(canvas, "Page").AsColumn(30.0f).Pad(Metrics::kMargin);

    const Widget top = Row(page);
    Counter(top, "Gold", Icons::kGold).Get<TextLabel>().SetText("1250");
    Counter(top, "Gems", Icons::kGems).Get<TextLabel>().SetText("40");
    Counter(top, "Trophies", Icons::kTrophies).Get<TextLabel>().SetText("128k");
    Spacer(top);
    Badge(IconButton(top, "Gear", "icons/settings"), "Dot").At(Anchor::kTopRight, {18.0f, 18.0f});
    Heading(page, "Heading", "settings");

    const Widget cards = Row(page);
    for (const Rarity rarity : {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary}) {
        const Widget card = Card(cards, "Card", Palette::Of(rarity));
        Picture(card, "Art", "cards/tyre").Size(190.0f).At(Anchor::kTop, {0.0f, -24.0f});
        Meter(card, "Progress").AlongBottom(48.0f, Insets::All(22.0f)).Part("Fill").Get<Image>().SetFill(0.6f);
        if (rarity == Rarity::Rare) Tag(card, "New", Verbatim("NEW")).At(Anchor::kTop, {0.0f, 26.0f});
    }

    const Widget panel = Column(page).Look(Looks::Panel()).Pad({40.0f, 56.0f, 40.0f, 40.0f});
    const Widget player = Row(panel);
    Avatar(player, "Avatar", 170.0f, "avatars/player_3");
    TextBox(player, "Name", Verbatim("Your name")).Flex();
    Paragraph(panel, "Help", "checkconnection");
    const Widget gauges = Row(panel);
    const Widget bar = Bar(gauges, "Bar", Palette::kAction).Flex();
    bar.Get<Slider>().SetValue(0.45f);
    // The under bar is filled further than the bar itself, 0.7 against 0.45, so a stretch of it is
    // left to see.
    UnderBar(bar, "Preview", Palette::kConfirm).Get<Slider>().SetValue(0.7f);
    Dial(gauges, "Dial", 120.0f).Part("Fill").Get<Image>().SetFill(0.7f);
    Toggle(gauges, "Toggle");

    const Widget prices = Row(page);
    PriceButton(prices, "Buy", "tryagain", Icons::kGold).Flex();
    Button(prices, "Video", Verbatim("Free"), Palette::kOffer, Icons::kVideo).Flex();
    // Get leaves the chain of widget calls and returns the button, so Flex has to come before it.
    Button(prices, "Off", "restorepurchases").Flex().Get<UIButton>().Enable(false);

    const Widget prize = Row(page).Look(Looks::DarkPanel()).Height(200.0f);
    Rays(prize, 320.0f);
    Amount(prize, "Prize", Icons::kGems, Styles::kTitle);
    MainButton(page, "Play", Verbatim("PLAY"), "icons/play");
}

TEST_F(WidgetsTest, EveryWidgetFitsItsTextAndIsDrawn) {
    {
        const BuildScope scope;
        AddGallery(canvas);
    }
    RunSeconds(0.9f);
    EXPECT_THAT(TextAudit::Faults(), testing::IsEmpty());
    const Bitmap shot = Screenshots().Take("widgets");
    EXPECT_THAT(shot.At(2, 2), LooksLike(Palette::kSky, 20));
}

TEST_F(WidgetsTest, LabelTakesItsWidthFromWhereItIs) {
    // The four labels share one text and differ in placement: stretched to the column's 600,
    // natural width in a row, natural width when anchored, and an explicit 300.
    const Widget column = Column(canvas).Width(600.0f);
    const Widget inColumn = Label(column, "A", "yes");
    const Widget inRow = Label(Row(column), "B", "yes");
    const Widget pinned = Label(column, "C", "yes").At(Anchor::kLeft, {10.0f, 0.0f});
    const Widget sized = Label(column, "D", "yes").Width(300.0f);
    RunFrames();

    const float natural = inRow.Get<TextLabel>().PreferredWidth();
    EXPECT_EQ(inColumn.Area().Size().x, 600.0f);
    EXPECT_EQ(inRow.Area().Size().x, natural);
    EXPECT_EQ(pinned.Area().Size().x, natural);
    // With the column centred, its left edge lies 300 canvas units left of the middle and the
    // label, 10 further in, at 290. The expected 145 is half of that, as two canvas units make one
    // world unit here.
    EXPECT_NEAR(pinned.Area().WorldRect().min.x, kMiddle.x - 145.0f, 0.01f);
    EXPECT_EQ(sized.Area().Size().x, 300.0f);
}

TEST_F(WidgetsTest, ButtonInAListClicksAfterAShortDragAndOnlyScrollsAfterALongOne) {
    const Widget list = ScrollColumn(canvas, "List");
    // At 4000 units the button overflows the list, so there is something to scroll, and the finger
    // stays over the button even after the long drag.
    const Widget button = Button(list.Part("Content"), "Item", "ok").Height(4000.0f);
    int clicks = 0;
    button.Get<ScrollUIButton>().OnClick.Subscribe(&canvas, [&] { ++clicks; });
    const auto drag = [&](float canvasUnits) {
        RunSeconds(1.0f);
        Press({0.0f, 0.0f});
        Slide({0.0f, canvasUnits}, 2);
        Release();
    };

    drag(50.0f);
    EXPECT_EQ(clicks, 1);
    drag(150.0f);
    // Still 1: the release after 150 units ends a scroll and is no click. The limit between the
    // two lies somewhere from 50 to 150 units.
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(list.Get<ScrollView>().Offset(), 100.0f);
}

}  // namespace
}  // namespace Widgets
