#pragma once

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "kit/enums/stat_type.h"
#include "kit/prelude.h"

namespace Volley {

// A character's five stats as numbers.
class CharacterStatDisplay : public Component {
public:
    Handle<Image> characterImage;
    // In StatType order.
    std::array<Handle<TextLabel>, kStatCount> txtAmounts;
    Color greenColor;

    // An empty sprite leaves the picture as it is.
    void Init(const std::vector<int>& deckStats, const Sprite& characterSprite = {});
    void HighlightStat(int statIndex);
    void ResetAllStatsColors();
    void FadeInAndEnable();
    void FadeOutGroupAndDisable();
};

}  // namespace Volley
