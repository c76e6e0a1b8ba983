#pragma once

#include "engine/ui/text_label.h"
#include "kit/prelude.h"

namespace VARNOKGameKit {

// The player's trophies, gold and gems.
class TopPanel : public Component {
public:
    Handle<TextLabel> txtPlayerTrophies;
    Handle<TextLabel> txtPlayerMoney;
    Handle<TextLabel> txtPlayerGems;

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }

    void Refresh();
};

}  // namespace VARNOKGameKit
