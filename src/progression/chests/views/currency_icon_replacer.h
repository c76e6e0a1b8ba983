#pragma once

#include "engine/ui/image.h"
#include "progression/chests/chests_manager.h"

// Shows one of the live chest set's currency icons, from the first frame on.
template <Sprite ChestsGlobalConfig::*kIcon>
class CurrencyIconReplacer : public Component {
public:
    Handle<engine::Image> Image;  // The object's own unless set.

private:
    void OnFirstFrame() override {
        if (!Image) Image = Self().template Get<engine::Image>();
        Image->SetSprite(ChestsManager::Instance()->Config().*kIcon);
    }
};

using CoinIconReplacer = CurrencyIconReplacer<&ChestsGlobalConfig::CoinIcon>;
using GemIconReplacer = CurrencyIconReplacer<&ChestsGlobalConfig::GemIcon>;
