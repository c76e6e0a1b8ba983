/*
 * Draws one tab as selected or not, and reports presses through OnClickTab, leaving the choice of
 * tab to the listener. Show animates the width in any case, while colours change at once or
 * gradually as asked. Enabling the tab decides between its icon and its lock.
 */
#include "menus/tabs/ui_tab.h"

#include "engine/ui/ui_tween.h"
#include "kit/save/save_manager.h"
#include "kit/ui/view_helpers.h"

namespace VARNOKGameKit {
namespace {

constexpr float kWidthSeconds = 0.15f;
constexpr float kColorSeconds = 0.25f;
constexpr float kMarkerSeconds = 0.1f;

// Whatever was under way is dropped, so that the last selection always wins.
Tween Recolor(Handle<Image> image, Color color, bool animated) {
    Tween::KillAll(image);
    if (animated) return UiTween::Tint(image, color, kColorSeconds).Ease(Ease::OutSine);
    image->color = color;
    return {};
}

}  // namespace

void UITab::OnCreate() {
    tabButton = Self().GetInChildren<UIButton>();
    layoutElement = Self().Get<LayoutItem>();
    tabButton->OnClick.Subscribe(this, [this] { OnClickTab.Raise(); });
    // Read before ShowMarkers sets the alpha to 0, or a selected background would stay
    // transparent. The first background's value serves for the whole list.
    if (!IMGs_bgSelected.empty()) initialBGselectedAlpha = IMGs_bgSelected.front()->color.a;
    ShowMarkers(false, false);
}

void UITab::OnEnable() {
    const bool locked = lockedBeforeFirstLootbox && !SaveManager::currentSave->firstLootboxObtained;
    tabButton->Enable(!locked);
    SetShown(IMG_icon, !locked);
    SetShown(IMG_lock, locked);
}

void UITab::Show(bool selected, bool animated) {
    Tween::KillAll(layoutElement);
    UiTween::Length(layoutElement, selected ? widthSelected : widthNormal, kWidthSeconds).Ease(Ease::OutSine);
    tabText->SetActive(selected);
    for (const auto& background : IMGs_bg)
        Recolor(background, selected ? bg_selectedColor : bg_deselectedColor, animated);
    Recolor(IMG_icon, selected ? kWhite : icon_deselectedColor, animated);
    ShowMarkers(selected, animated);
}

void UITab::ShowMarkers(bool selected, bool animated) {
    const auto settle = [=](Handle<Image> image, Tween change) {
        // In an animated deselection, a marker that is visible stays on until its change
        // completes, and a hidden one is not brought up just to fade. Without animation this line
        // alone gives the final state.
        SetShown(image, selected || (animated && image->Self().IsActive()));
        change.OnComplete([=] { SetShown(image, selected); });
    };
    for (const auto& image : IMGs_bgSelected) {
        settle(image, Recolor(image, image->color.WithAlpha(selected ? initialBGselectedAlpha : 0.0f), animated));
    }
    Object& marker = IMG_topSelected->Self();
    Tween::KillAll(marker);
    // The height is animated even when colours are not, but a deselection without animation hides
    // the marker at once.
    settle(IMG_topSelected, Tween::Scale(marker, {1.0f, selected ? 1.0f : 0.0f, 1.0f}, kMarkerSeconds));
}

}  // namespace VARNOKGameKit
