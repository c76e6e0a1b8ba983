#pragma once

#include "kit/singleton.h"

namespace Volley {

class GameFeedback;
class StraightSwipeTrail;

// Where the match finds its on-screen effects.
class UIFXManager : public VARNOKGameKit::Singleton<UIFXManager> {
public:
    Handle<StraightSwipeTrail> _swipeTrail;
    Handle<GameFeedback> _gameFeedback;

    Handle<StraightSwipeTrail> SwipeTrail() const { return _swipeTrail; }
    Handle<GameFeedback> Gamefeedback() const { return _gameFeedback; }
};

}  // namespace Volley
