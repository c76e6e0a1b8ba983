#pragma once

#include "kit/ui/popup.h"

namespace VARNOKGameKit {

// Asks whether to play the guided match again.
class PopupConfirmationTuto : public Popup {
public:
    Handle<UIButton> btn_yes;
    Handle<UIButton> btn_cancel;

private:
    void OnCreate() override;
};

}  // namespace VARNOKGameKit
