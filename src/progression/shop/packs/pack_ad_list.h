#pragma once

#include "engine/scene/template.h"
#include "kit/prelude.h"

struct PackAdItem {
    Template<> ButtonObject;
    Handle<Object> PackObject;
};

// Shows the first of its advertisements, as a billboard, to a player who is well into the game.
class PackAdList : public Component {
public:
    std::vector<PackAdItem> packAds;

private:
    void OnFirstFrame() override;

    Handle<Object> currentObject;
};
