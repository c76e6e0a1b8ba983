#pragma once

#include <optional>

#include "kit/prelude.h"

namespace engine {
class Graphic;
class TransitionPlayer;
}  // namespace engine

namespace VARNOKGameKit {

class UIButton;

// A dialog that comes in with an intro and leaves with an outro. Overrides call these first.
class Popup : public Component {
public:
    // Raised by every popup.
    static inline Event<> OnDisplay;
    static inline Event<> OnHide;

    // Either may be empty.
    Handle<UIButton> closeButton;
    Handle<UIButton> btn_Background;
    // Dims what lies below, fully when it opens over another popup, whose panel would otherwise show through.
    // Absent in a popup that dims nothing.
    Handle<Graphic> backdrop;

    // False from the moment the outro starts.
    bool IsDisplayed() const { return isDisplayed; }

    virtual void DisplayPopup();
    virtual void HidePopup();
    virtual void TriggerOutContextClose() { HidePopup(); }
    virtual void CloseButton_OnClick() { HidePopup(); }

protected:
    Popup() = default;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool OverAnother() const;

    Handle<TransitionPlayer> transitions;
    bool isDisplayed = false;
    // A listener of OnHide that opens another popup asks this one to hide again.
    bool isHiding = false;
    // The backdrop's own tint, taken when first shown.
    std::optional<Color> backdropTint;
};

}  // namespace VARNOKGameKit
