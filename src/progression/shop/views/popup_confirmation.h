#pragma once

#include <functional>

#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "kit/ui/popup.h"

class PurchaseConfig;

namespace VARNOKGameKit {

// Asks before gems are spent.
class PopupConfirmation : public Popup {
public:
    Handle<UIButton> _btnConfirm;
    Handle<TextLabel> _txtTitle;
    Handle<TextLabel> _txtAmount;
    Handle<TextLabel> _txtPrice;
    Handle<Image> _imgIcon;

    // An amount of 0, as a chest has, is not shown. The callback runs at most once.
    void Init(const PurchaseConfig& config, int amount, int price, std::function<void()> confirmationCallback);

private:
    void OnCreate() override;

    void Confirm();

    std::function<void()> _confirmationCallback;
};

}  // namespace VARNOKGameKit
