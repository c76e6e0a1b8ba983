#pragma once

#include "kit/ui/popup.h"

namespace VARNOKGameKit {

class PopupNoInternet : public Popup {
public:
    // The player has closed the notice.
    Event<> OnCheckConnection;

    void CloseButton_OnClick() override {
        Popup::CloseButton_OnClick();
        OnCheckConnection.Raise();
    }
};

}  // namespace VARNOKGameKit
