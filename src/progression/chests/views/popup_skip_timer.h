#pragma once

#include <memory>

#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "kit/ui/popup.h"
#include "kit/ui/ui_button.h"

class LockedChest;

namespace VARNOKGameKit {

// A locked chest: start its countdown, or open it now for gems.
class PopupSkipTimer : public Popup {
public:
    Handle<Image> IMG_icon;
    Handle<UIButton> btn_buy;
    Handle<UIButton> btn_open;
    Handle<TextLabel> TXT_name;
    Handle<TextLabel> TXT_buy;
    Handle<TextLabel> TXT_gemCost;
    Handle<Image> IMG_gem;

    // Shows the game's popup, filled with this chest.
    static void Open(std::shared_ptr<LockedChest> data);

    // The price stands until the next fill.
    void Fill(std::shared_ptr<LockedChest> data);
    void OnBuy();
    void OnOpen();

private:
    void OnCreate() override;

    std::shared_ptr<LockedChest> Data;
    int _gemCost = 0;
};

}  // namespace VARNOKGameKit
