#include "content/tutorial/menu_guide.h"

#include "content/ui/screens/hud_screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/localized_label.h"
#include "kit/text/convert_bracket_into_color_tag.h"
#include "menus/start/screen_start.h"
#include "menus/tutorial/ui_tutorial_manager.h"
#include "progression/consumables/views/popup_consumables.h"

using namespace Widgets;

namespace {

constexpr float kScreenChange = 0.5f;  // seconds until a screen or popup has come in

auto Always(Handle<Object> target) {
    return [target] { return target; };
}

void AddBubble(UITutorialManager& guide, Widget parent) {
    const Widget bubble = Box(parent, "Bubble").Size(880.0f, 240.0f);
    bubble.Area().SetPivot(Anchor::kBottom);
    const Widget arrow = Box(bubble, "Arrow").Look(Looks::Plate(Palette::kPanel, 10.0f)).Size(64.0f).Turn(45.0f);
    guide.bubbleArrowRectTransform = arrow.At(Anchor::kBottom, {0.0f, -26.0f});
    Layer(bubble, "Panel").Look(Looks::Panel());
    Icon(bubble, "avatars/coach", 150.0f).At(Anchor::kLeft, {32.0f, 0.0f});
    const Widget text =
        Paragraph(bubble, "bubbleTmp", {}, Styles::kBody.Sized(46.0f).Left()).Fill({210.0f, 24.0f, 32.0f, 20.0f});
    guide.localize = LocalizedLabel::Of(text.Get<TextLabel>());
    text.Add<ConvertBracketIntoColorTag>();
    guide.bubbleRectTransform = bubble;
}

void AddOverlay(UITutorialManager& guide, Widget layer) {
    const Widget container = Layer(layer, "MenuGuide");
    guide.container = container;
    Layer(container, "dimBackground")
        .Look(Looks::Flat(Palette::kInk.WithAlpha(0.65f)))
        .Solid()
        .Add<Canvas>(UITutorialManager::kDimOrder);
    const Widget above = Layer(container, "Pointers");
    above.Add<Canvas>(UITutorialManager::kPointerOrder);
    AddBubble(guide, above);
    const Widget pointer = Box(above, "Pointer").Size(260.0f);
    GestureHand(pointer, "Tap");
    guide.pointerRectTransform = pointer;
}

}  // namespace

void AddMenuGuide(const UiLayers& ui) {
    auto& guide = ui.managers.Add<UITutorialManager>();
    AddOverlay(guide, ui.notices);
    const Handle<Object> freeBoosters =
        ui.gamePopups.popupConsumables->tutoBottomContainer->FindDescendant("btnPurchase");
    guide.consumableTutorial = {{{Always(ui.gameScreens.screenStart->btn_Consumables->Self()), "Guide/boosters"},
                                 {Always(freeBoosters), "Guide/freeBoosters", kScreenChange}}};
}
