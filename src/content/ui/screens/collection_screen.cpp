/*
 * Builds the screen where characters are dressed: a panel for each character with its stats and
 * card slots, a hidden sheet of cards to choose from, and a stat strip over each head.
 * AddCollectionScreen opens the screen and calls the helpers, which store their widgets in
 * Screen_Collection, those of a character under its slot number. The sheet and the strips share
 * kSheetHeight, so a strip that moves down stops just above the sheet.
 */
#include "content/catalogue/catalogue.h"
#include "content/ui/screens/menu_screens.h"
#include "menus/collection/screen_collection.h"

namespace Widgets {
namespace {

constexpr float kSlotScale = 0.76f;
constexpr float kSheetHeight = 1130.0f;
// Indexed by a card's kind, so it needs at least as many entries as CharacterView has cards.
constexpr std::array kSlotNames{"", "_Head", "_Body", "_Workout"};

// A plate in the colours of a slot's character.
Widget CharacterPlate(Screen_Collection& screen, Widget plate, int slot, float radius) {
    auto& updater = plate.Look(Looks::Plate(kWhite, radius)).Add<UpdateGradientColorAccordingToSelectedCharacter>();
    // White is just the starting colour; the updater holds this tint so that it can recolour it
    // for characterIndex.
    updater.gradient = plate.Add<GradientTint>(kWhite, kWhite);
    updater.characterIndex = slot;
    screen.gradientUpdaters.push_back(updater);
    return plate;
}

void AddCharacter(Screen_Collection& screen, Widget team, int slot) {
    Screen_Collection::CharacterView& view = screen.characters[slot];
    const Widget panel = CharacterPlate(screen, Column(team, fmt::format("Character{}", slot + 1), 18.0f), slot, 40.0f);
    panel.Width(520.0f).Pad({14.0f, 26.0f, 14.0f, 14.0f}).Enters(slot == 0 ? Entrance::FromLeft : Entrance::FromRight);
    view.statList = StatBars(panel, "StatList")
                        .Look(Looks::Flat(Palette::kInk.WithAlpha(0.7f), 28.0f))
                        .Pad({16.0f, 12.0f, 8.0f, 12.0f});

    // The tiles are 0.76 of a card's size, but that alone doesn't shrink the card, so the box
    // inside each tile scales it to match.
    const Widget slots = Tiles(panel, "Slots", 2, kDeckCardSize * kSlotScale, {12.0f, 16.0f});
    for (size_t kind = 0; kind < view.cards.size(); ++kind) {
        const Widget place = Box(Box(slots, "Slot"), "Scaled").Scale(kSlotScale);
        // The name joins the slot, counted from 1, and the kind's suffix: slot 1 with kind 2 gives
        // card_Character2_Body.
        view.cards[kind] = Selectable(DeckCard(place, fmt::format("card_Character{}{}", slot + 1, kSlotNames[kind])));
    }
}

// Each character's five stats float over its head, half size, as the menu camera keeps the heads at one height above
// the middle; the one being dressed moves down to its card list as the camera closes in.
void AddStatPanels(Screen_Collection& screen, Widget body) {
    constexpr float kOverHeadScale = 0.55f;
    constexpr Vec2 kOverHead{270.0f, 760.0f};
    constexpr float kMoveSeconds = 0.5f;  // as long as the camera takes
    const Widget panels = Layer(body, "statPanels");
    TransitionPlayer& animator = panels.Add<TransitionPlayer>();
    animator.reverses = true;
    screen.statPanelsAnimator = animator;
    // Marks where a strip lands: it has a strip's full size and sits 20 above the sheet's top, at
    // 1130 + 20 = 1150.
    const Widget overList = Box(panels, "overList")
                                .Size(kStatStripSize.x, kStatStripSize.y)
                                .At(Anchor::kBottom, {0.0f, kSheetHeight + 20.0f});
    for (int slot = 0; slot < kCharacterSlots; ++slot) {
        // Slot 0 goes left of the middle and any other slot goes right to one shared place, so
        // this layout suits two characters.
        const float side = slot == 0 ? -1.0f : 1.0f;
        const Widget strip = StatStrip(panels, fmt::format("Stats{}", slot + 1))
                                 .At(Anchor::kCenter, {side * kOverHead.x, kOverHead.y})
                                 .Scale(kOverHeadScale);
        screen.characters[slot].statDisplay = CharacterPlate(screen, strip, slot, Shape::kRound);
        // Cancels the strip's own scale, as 0.55 * (1 / 0.55) = 1, so it arrives over the list at
        // full size.
        const UiPose atList{.scale = 1.0f / kOverHeadScale, .over = overList.Self()};
        // The outro carries a strip from the head to the list, and the intro brings it back. Both
        // are filled in slot order, so one index finds the same strip in either.
        animator.outro.push_back({strip, {}, atList, kMoveSeconds, Ease::InOutCubic});
        animator.intro.push_back({strip, atList, {}, kMoveSeconds, Ease::InOutCubic});
    }
}

void AddCardSelectView(Screen_Collection& screen, Widget body) {
    const Widget view = Layer(body, "cardSelectScreen").Hidden();
    screen.cardSelectScreen = view;
    screen.cardSelectCanvasGroup = view;

    // The sheet is 1130 + 300 = 1430 high with its lowest 300 below the screen, so 1130 of it
    // shows. The list is inset by the same 300 and by the header's 170, and must change with them.
    const Widget sheet =
        Panel(view, "Sheet", Looks::DarkPanel()).AlongBottom(kSheetHeight + 300.0f, {.bottom = -300.0f});
    const Widget header = Box(sheet, "Header").AlongTop(170.0f).AsRow().Pad({30.0f, 0.0f, 44.0f, 12.0f});
    screen.cardSelectBackBtn = BackButton(header, "cardSelectBackBtn");
    screen.txtCategoryName = Label(header, "txtCategoryName", {}, Styles::kTitle.Left()).Flex();
    screen.txtCategoryCount = Amount(header, "txtCategoryCount", "icons/cards", Styles::kHeading);

    const Widget list = ScrollColumn(Box(sheet, "List").Fill({8.0f, 300.0f, 8.0f, 170.0f}), "scrollRect");
    screen.scrollRect = list;
    screen.cardParent =
        Tiles(list.Part("Content").Pad({0.0f, 40.0f, 0.0f, 44.0f}), "Cards", 3, kDeckCardSize, {28.0f, 44.0f});
    screen.cardTemplate = {"Place",
                           [](Object& place) -> UICard& { return Selectable(DeckCard(place, "Card")).Get<UICard>(); }};
}

}  // namespace

void AddCollectionScreen(const UiLayers& ui) {
    const auto [screen, body, root] = FullScreen<Screen_Collection>(ui.screens, "Screen_Collection");
    ui.gameScreens.screenCollection = screen;
    const Widget gear = Layer(body, "gearScreen");
    screen.gearScreen = gear;
    Animated(gear);
    const Widget team = Row(gear, "Team", 14.0f).At(Anchor::kBottom, {0.0f, kTabBarHeight + 24.0f});
    for (int slot = 0; slot < kCharacterSlots; ++slot) AddCharacter(screen, team, slot);
    AddCardSelectView(screen, body);
    AddStatPanels(screen, body);
    TopBar(body);
}

}  // namespace Widgets
