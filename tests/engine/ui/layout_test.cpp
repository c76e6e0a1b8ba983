/*
 * Checks how stacks, tiles and content fitting size and place rectangles. Tests build a small tree
 * on the canvas, change it, run frames and compare sizes and local positions. Places are measured
 * between centres with y upward, so a first child in a row has a negative x. A change to a child
 * must reach its outermost container within the same frame.
 */
#include "engine/ui/fit_to_content.h"
#include "engine/ui/stack_layout.h"
#include "engine/ui/text_label.h"
#include "engine/ui/tile_layout.h"
#include "support/canvas_test.h"

namespace engine {
namespace {

using Direction = StackLayout::Direction;

class LayoutTest : public CanvasTest {
protected:
    static Vec2 PlaceOf(const UiRect& rect) { return rect.Self().LocalPosition(); }

    // A stack that takes its size from its children in both directions, with gaps of 10 between
    // them.
    static Object& AddHuggingStack(Object& parent, Direction direction) {
        Object& stack = AddRect(parent, {}).Self();
        stack.Add<StackLayout>(direction).spacing = 10;
        FitToContent& fit = stack.Add<FitToContent>();
        fit.fitWidth = fit.fitHeight = true;
        return stack;
    }
};

TEST_F(LayoutTest, RowSharesSpareRoomByFlexAndSkipsIgnoredChildren) {
    Object& row = AddRect(canvas, {500, 100}).Self();
    row.Add<StackLayout>(Direction::Row).padding = Insets::All(20);
    UiRect& fixed = AddRect(row, {100, 40});
    UiRect& badge = AddRect(row, {30, 30}, {7, 7});
    badge.Self().Add<LayoutItem>().ignored = true;
    LayoutItem& one = AddRect(row, {}).Self().Add<LayoutItem>();
    LayoutItem& two = AddRect(row, {}).Self().Add<LayoutItem>();
    one.flex = two.flex = 1;
    two.stretchAcross = true;
    two.SetLength(60);
    RunFrames();

    // From the left edge at -250, 20 of padding and half of the width of 100 give -180.
    EXPECT_EQ(PlaceOf(fixed), Vec2(-180, 0));
    EXPECT_EQ(PlaceOf(badge), Vec2(7, 7));
    EXPECT_EQ(one.Area().Size().x, 150);
    // Padding leaves 460, and the lengths 100 and 60 leave 300 to share. Each flex of 1 adds 150,
    // so this one gets 60 + 150. Across, it fills 100 - 40 = 60.
    EXPECT_EQ(two.Area().Size(), Vec2(210, 60));
}

TEST_F(LayoutTest, NestedStacksSettleInTheFrameThatAChildChanges) {
    Object& column = AddHuggingStack(canvas, Direction::Column);
    UiRect& title = AddRect(column, {50, 50});
    Object& row = AddHuggingStack(column, Direction::Row);
    UiRect& first = AddRect(row, {100, 20});
    UiRect& second = AddRect(row, {200, 80});
    const auto sizeAfter = [&](auto change) {
        change();
        RunFrames();
        return UiRect::Of(column).Size();
    };

    // The row is 100 + 10 + 200 = 310 wide and 80 high. The column adds the title and a gap: 50 +
    // 10 + 80 = 140.
    EXPECT_EQ(sizeAfter([] {}), Vec2(310, 140));
    EXPECT_EQ(PlaceOf(title), Vec2(0, 45));
    sizeAfter([&] { second.Self().SetSiblingIndex(0); });
    // Now second in the row: -155 + 200 + 10 + 50 = 105.
    EXPECT_EQ(PlaceOf(first).x, 105);
    EXPECT_EQ(sizeAfter([&] { second.Self().SetActive(false); }), Vec2(100, 80));
    EXPECT_EQ(sizeAfter([&] { first.SetHeight(40); }), Vec2(100, 100));
    // The emptied row has no size but is still a child, so its gap remains: 50 + 10 = 60.
    EXPECT_EQ(sizeAfter([&] { first.Self().SetParent(canvas); }), Vec2(50, 60));
    EXPECT_EQ(sizeAfter([&] { title.Self().Destroy(); }), Vec2(0, 0));
}

TEST_F(LayoutTest, HuggingTextFollowsItsWordsUntilTheRowIsFull) {
    Object& row = AddRect(canvas, {400, 100}).Self();
    row.Add<StackLayout>(Direction::Row);
    AddRect(row, {100, 100});
    TextLabel& label = AddRect(row, {0, 60}).Self().Add<TextLabel>("Hi");
    label.Self().Add<LayoutItem>().hugs = true;
    RunFrames();
    EXPECT_FLOAT_EQ(label.Area().Size().x, label.PreferredWidth());

    label.SetText("Far too long for what is left of the row");
    RunFrames();
    // The label stops at what the fixed neighbour leaves, 400 - 100 = 300, however long its text.
    EXPECT_NEAR(label.Area().Size().x, 300, 0.01f);
}

TEST_F(LayoutTest, TilesWrapToTheWidthAndGrowDownward) {
    UiRect& block = AddRect(canvas, {350, 0});
    TileLayout& tiles = block.Self().Add<TileLayout>();
    tiles.SetSpacing({20, 10});
    block.Self().Add<FitToContent>().fitHeight = true;
    for (int i = 0; i < 3; ++i) AddRect(block.Self(), {});
    UiRect& last = AddRect(block.Self(), {});
    RunFrames();
    // Tiles are 100 by 100, so three fit in 350 with gaps of 20. The fourth starts a second row: 2
    // * 100 + 10 = 210.
    EXPECT_EQ(block.Size().y, 210);
    // The last tile stands under the first and is not centred in its row.
    EXPECT_EQ(PlaceOf(last), Vec2(-120, -55));

    block.SetWidth(50);
    RunFrames();
    // Narrower than one tile still gives one column: 4 * 100 + 3 * 10 = 430.
    EXPECT_EQ(block.Size().y, 430);
}

}  // namespace
}  // namespace engine
