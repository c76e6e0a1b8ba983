#pragma once

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "kit/ui/ui_button.h"

namespace VARNOKGameKit {

// One tab of the bar: wider, brighter and captioned while it is selected.
class UITab : public Component {
public:
    Handle<Image> IMG_icon;
    Handle<Image> IMG_lock;
    std::vector<Handle<Image>> IMGs_bg;
    // Shown only while selected.
    std::vector<Handle<Image>> IMGs_bgSelected;
    Handle<Image> IMG_topSelected;
    Handle<Object> tabText;
    // Otherwise colours change at once.
    bool useImagesTween = false;
    Color bg_deselectedColor = kBlack;
    Color bg_selectedColor{0.0f, 0.0f, 1.0f};
    Color icon_deselectedColor{0.5f, 0.5f, 0.5f};
    float widthNormal = 0.0f;
    float widthSelected = 200.0f;
    bool lockedBeforeFirstLootbox = false;

    Event<> OnClickTab;

    void Select() { Show(true, useImagesTween); }
    void Deselect(bool withoutImageAnimations) { Show(false, useImagesTween && !withoutImageAnimations); }

private:
    void OnCreate() override;
    void OnEnable() override;

    void Show(bool selected, bool animated);
    void ShowMarkers(bool selected, bool animated);

    Handle<UIButton> tabButton;
    Handle<LayoutItem> layoutElement;
    float initialBGselectedAlpha = 1.0f;
};

}  // namespace VARNOKGameKit
