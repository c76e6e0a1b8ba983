/*
 * Builds the two booster buttons: a plain one with a count for the menu, and a panel that can also
 * show a booster at work. The panel starts hidden and stacks a button, a cover with a dial and
 * seconds, and a count badge. PanelConsumable gets handles to these parts and to the burst of
 * particles.
 */
#include "content/ui/shop/shop_content.h"
#include "progression/consumables/views/panel_consumable.h"

namespace Widgets {
namespace {

constexpr float kPanelSide = 190.0f;

Handle<UiParticles> Fizz(Widget parent) {
    auto& bubbles = Box(parent, "Fizz").At(Anchor::kCenter).Add<UiParticles>();
    bubbles.sprite = Sprite::Named("effects/sparkle");
    bubbles.colors = {kWhite, Palette::kConfirm, Palette::kAction};
    bubbles.emitSeconds = 0.4f;
    bubbles.lifeSeconds = {0.5f, 0.9f};
    bubbles.size = {40.0f, 80.0f};
    bubbles.speed = {300.0f, 700.0f};
    bubbles.direction = {40.0f, 140.0f};
    // Each particle shrinks evenly from full size to nothing over its life, so none vanishes
    // abruptly.
    bubbles.sizeOverLife = Curve::Linear({{0.0f, 1.0f}, {1.0f, 0.0f}});
    return bubbles;
}

}  // namespace

Widget BoosterButton(Widget parent, std::string name) {
    const Widget button = IconButton(parent, std::move(name), Icons::kBoosters, Palette::kConfirm);
    // The badge is a child of the button, so moving or hiding the button takes the count with it.
    Badge(button, "txtConsumablesCount", Palette::kHeader).At(Anchor::kTopRight, {22.0f, 16.0f});
    return button;
}

Widget BoosterPanel(Widget parent) {
    const Widget root = Box(parent, "panelConsumable").Size(kPanelSide).Hidden();
    auto& panel = root.Add<PanelConsumable>();
    const Widget button = IconButton(root, "btnConsumable", Icons::kBoosters, Palette::kConfirm).Size(kPanelSide);
    panel.imgIcon = button.Part("Icon");

    // It covers the button, so that no second booster is spent while the first is at work.
    const Widget cover = Panel(root, "loadingT", Looks::Raised(Palette::kDisabled, 34.0f)).Fill().Hidden();
    // Half the lip's height lifts the dial from the middle of the whole button to the middle of
    // its raised face.
    const Widget dial = Dial(cover, "Dial", 146.0f).At(Anchor::kCenter, {0.0f, Metrics::kButtonLip / 2});
    panel.loadingT = cover;
    panel.imgCircleFilled = dial.Part("Fill");
    panel.txtSecondCount = Label(dial, "txtSecondCount", {}, Styles::kTitle);
    // The badge hangs on the root and not on the cover, so the count does not come and go with the
    // cover.
    panel.txtConsumableCount =
        Badge(root, "txtConsumableCount", Palette::kHeader).At(Anchor::kTopRight, {18.0f, 18.0f});
    panel.boosterEffect = Fizz(root);
    return root;
}

}  // namespace Widgets
