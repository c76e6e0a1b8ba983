/*
 * Fills a plate with a name and a rank, both handed to Init as text ready for display.
 */
#pragma once

#include "engine/ui/text_label.h"
#include "kit/prelude.h"

namespace VARNOKGameKit {

class PlayerPlate : public Component {
public:
    Handle<TextLabel> playerName;
    Handle<TextLabel> playerRank;

    void Init(std::string_view name, std::string_view rank) {
        playerName->SetText(name);
        playerRank->SetText(rank);
    }
};

}  // namespace VARNOKGameKit
