#pragma once

#include <functional>

#include "kit/ui/popup.h"

namespace engine {
class TextLabel;
}

namespace VARNOKGameKit {

// Sells the gold that a purchase lacks for gems, or sends the player to the gem shop.
class PopupMoreCoins : public Popup {
public:
    Handle<TextLabel> txtCoinAmount;
    Handle<TextLabel> txtGemAmount;
    Handle<UIButton> btnGem;
    int goldPerGem = 50;

    // The callback runs only once the gold has been bought.
    void Init(int coinAmountMissing, std::function<void()> callback);

protected:
    void OnCreate() override;

private:
    void GemButton_OnClick();
    static void GoToGemShop();

    std::function<void()> _callback;
    int gemAmount = 0;
    int coinAmount = 0;
};

}  // namespace VARNOKGameKit
