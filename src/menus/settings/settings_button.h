/*
 * Declares a component that listens to its button from enabling until disabling.
 */
#pragma once

#include "kit/prelude.h"

namespace VARNOKGameKit {

class UIButton;

// Opens the settings.
class SettingsButton : public Component {
public:
    Handle<UIButton> btn_Settings;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Btn_Settings_OnClick();
};

}  // namespace VARNOKGameKit
