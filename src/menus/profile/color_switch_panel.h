#pragma once

#include <vector>

#include "kit/prelude.h"
#include "match/skins/character_colors.h"

namespace engine {
class Image;
}

namespace VARNOKGameKit {

class UIButton;

// The choice of the team's colour. Its first child is the panel that folds out.
class ColorSwitchPanel : public Component {
public:
    // Each carries a ColorButton.
    std::vector<Handle<UIButton>> colorSwitchButtons;
    CharacterColors characterColors;
    Handle<Image> imgMainColor;

    void ToggleSwitch() { SetOpen(!isActive); }

protected:
    void OnCreate() override;
    void OnEnable() override { ShowColor(); }
    void OnDisable() override { SetOpen(false); }

private:
    void ColorButton_OnClick(UIButton& button);
    void SetOpen(bool open);
    void ShowColor();

    Handle<Object> colorPanel;
    bool isActive = false;
};

}  // namespace VARNOKGameKit
