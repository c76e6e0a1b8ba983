#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/pointer_listeners.h"
#include "engine/ui/ui_element.h"
#include "kit/prelude.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace VARNOKGameKit {

enum class SoundType { Click, ClickWoosh, None, ClickClose, ClickTab };

// Every tappable control: it shrinks under the finger, ticks, and clicks at most once in a while.
// The image on its own object is what catches the pointer.
class UIButton : public UiElement, public PressListener {
public:
    static constexpr float PRESSED_SCALE_DURATION = 0.1f;

    // What shrinks: 0 the button, 1 its parent, 2 its grandparent.
    int scaleParentIndex = 0;
    // In game seconds.
    float delayBetween2Clicks = 0.5f;

    Event<> OnClick;
    Event<> OnDown;
    Event<> OnUp;
    Event<UIButton&> OnClickStatic;

    std::vector<Handle<Image>> additionalImgsToDisable;
    std::vector<Handle<Object>> disabledOnlyGO;
    std::vector<Handle<Object>> enabledOnlyGO;
    std::vector<Handle<TextLabel>> additionalTextsToDisable;
    Color enabledColor;
    Color disabledColor;
    bool applyAlphaToAdditionalDisabledComponents = false;
    SoundType sound = SoundType::Click;

    void SetPressedScale(float scale) { pressedScale = scale; }
    Color GetEnableColor() const { return enabledColor; }
    Color GetDisableColor() const { return disabledColor; }
    bool IsEnabled() const { return isEnabled; }

    void Enable(bool enabled);
    // Leaves the colours as they are.
    void ForceEnable() { SetUsable(true); }
    void Toggle() { Enable(!isEnabled); }
    void SetEnabledColor(bool enabled) { SetButtonColor(enabled ? enabledColor : disabledColor); }
    void SetButtonColor(Color color);
    void CopyClickEvents(const UIButton& otherButton) { OnClick = otherButton.OnClick; }
    void ScaleUp();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerCancel() override { LetGo(); }

protected:
    void OnFirstFrame() override;
    void OnDisable() override { LetGo(); }
    virtual void PointerScale();
    virtual void AcceptButtonUp(const PointerEvent& eventData);

private:
    void SetUsable(bool usable);
    Tween ScaleTo(float scale);
    // Springs back from a press that will get no release.
    void LetGo();

    float pressedScale = 0.95f;
    Handle<Object> transformToScale;
    Tween scaleTween;
    // Where a release still counts, as worked out at the press.
    Rect rect{};
    double lastClickTime = -10.0;
    bool isEnabled = true;
    bool isShrunk = false;
};

}  // namespace VARNOKGameKit
