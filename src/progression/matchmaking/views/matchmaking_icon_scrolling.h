#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "kit/prelude.h"

namespace engine {
class Image;
class UiRect;
}  // namespace engine

// The reel of faces that spins during the search. The one it stops on becomes the opponent's avatar.
class MatchmakingIconScrolling : public Component {
public:
    std::vector<Sprite> _playerSprites;
    Sprite basicPlayerIcon;
    // A column of images of one size, hung from its top with the first in view.
    Handle<UiRect> _headContainer;
    float basicIconProbability = 0.7f;

    void ResetScrolling();
    // It comes to rest after so many game seconds.
    void StartScrolling(float duration);
    void ForceBotIcon(const Sprite& botIcon);

private:
    std::vector<Handle<Image>> _headImages;
    Tween scrollingFacesAnimator;
};
