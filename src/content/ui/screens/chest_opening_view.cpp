/*
 * Builds the full-screen chest opening: a chest on a stage, a grid for the loot and the buttons
 * around them. Build creates the view hidden and connects its buttons to the view's own methods.
 * LootLine and ResourceTemplate describe the loot as templates, which the view holds and can fill
 * its grid from.
 */
#include "content/ui/screens/chest_views.h"

namespace Widgets {
namespace {

constexpr Vec2 kLineSize{220.0f, 290.0f};

Template<> ResourceTemplate(std::string_view picture) {
    // The lambda holds a string_view, which doesn't own its characters, so the name passed in must
    // outlive the template; a string literal does.
    return {"Resource", [picture](Object& root) -> Object& {
                ResourceCard(Widget(root).Fill(), "Card", picture).Fill();
                return root;
            }};
}

ChestLootVisual& LootLine(Object& root) {
    auto& line = root.Add<ChestLootVisual>();
    const Widget moving = Box(root, "MovingObject").Size(kLineSize.x, kLineSize.y);
    // The card's parent is the moving box itself, so the card, the amount, the tag and the meter
    // travel together.
    line.MovingObject = line.CardParent = moving;
    line.cardTemplate = {"Card", [](Object& card) -> CardItemView& {
                             return CardItem(Widget(card).Fill(), "View").Fill().Get<CardItemView>();
                         }};
    line.goldTemplate = ResourceTemplate("shop/gold_2");
    line.gemTemplate = ResourceTemplate("shop/gems_2");
    line.TextAmount = Tag(moving, "TextAmount", {}, Palette::kHeader).At(Anchor::kTopRight, {14.0f, 20.0f});
    line.NewParent = Tag(moving, "NewParent", "new").At(Anchor::kTopLeft, {-14.0f, 20.0f});

    // The meter hangs from 4 to 52 below the box, which fits in the gap of 90 that Build leaves
    // between the grid's rows.
    const Widget meter = Meter(moving, "ProgressBar", Palette::kPlain).AlongBottom(48.0f, {.bottom = -52.0f});
    line.ProgressBar = meter;
    line.ProgressFill = meter.Part("Fill");
    line.ProgressFullObject =
        Box(meter, "Full").Look(Looks::BarFill(Palette::kConfirm)).Fill(Insets::All(Metrics::kOutline));
    line.ProgressText = Label(meter, "ProgressText", {}, Styles::kSmall).Fill();
    line.UpgradeArrow = Icon(meter, "icons/arrow_up", 60.0f).At(Anchor::kLeft, {-14.0f, 6.0f});
    return line;
}

ChestOpeningView& Build(Object& object) {
    const Widget root = Widget(object).Fill().Hidden();
    auto& view = root.Add<ChestOpeningView>();
    Backdrop(root, Color::Hex(0x5A35B8), Color::Hex(0x16246A));
    // A stage of no size acts as a single point, so the rays and the chest, both 235.5 above it,
    // share one centre.
    const Widget stage = Box(root, "Stage").Size(0.0f).At(Anchor::kBottom, {0.0f, 220.0f});
    view.OpenFX = {Rays(stage, 900.0f).At(Anchor::kCenter, {0.0f, 235.5f})};
    const Widget chest = Picture(stage, "ChestIcon").Size(400.0f).At(Anchor::kCenter, {0.0f, 235.5f});
    view.ChestIcon = chest;
    const Widget left = Badge(chest, "ItemLeft").At(Anchor::kTopRight);
    view.ItemLeftParent = left;
    view.ItemLeftText = left;

    // Four tiles of 220 with three gaps of 30 make a row 4 * 220 + 3 * 30 = 970 wide.
    const Widget grid = Tiles(root, "GridLayout", 4, kLineSize, {30.0f, 90.0f}).At(Anchor::kTop, {0.0f, -160.0f});
    view.GridLayout = grid;
    view.GridLayoutCanvas = grid;
    view.lootVisualTemplate = {"Loot", LootLine};
    view.TapToOpenText =
        Label(root, "TapToOpenText", "taptoopen", Styles::kHeading).At(Anchor::kBottom, {0.0f, 100.0f});

    // The layer spans the view, so a tap need not land on a drawn button to skip.
    view.SkipButton = Tappable(Layer(root, "SkipButton"), SoundType::None);
    view.SkipButton->OnClick.Subscribe(&view, &ChestOpeningView::Skip);
    const Widget answers = Row(root, "Answers").At(Anchor::kBottom, {0.0f, 60.0f});
    view.MoreButton = Button(answers, "MoreButton", "openonemore", Palette::kOffer, Icons::kVideo).Width(520.0f);
    view.MoreButton->Get<UIButton>()->OnClick.Subscribe(&view, &ChestOpeningView::OnMoreClicked);
    view.CollectButton = Button(answers, "CollectButton", "collect", Palette::kConfirm);
    view.CollectButton->Get<UIButton>()->OnClick.Subscribe(&view, &ChestOpeningView::Hide);
    return view;
}

}  // namespace

Template<ChestOpeningView> ChestOpeningViewTemplate() { return {"ChestOpeningView", Build}; }

}  // namespace Widgets
