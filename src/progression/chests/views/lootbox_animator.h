#pragma once

#include "engine/ui/image.h"
#include "kit/prelude.h"

// The bag of the chest popup, which squashes and stretches about its base.
class LootboxAnimator : public Component {
public:
    Handle<Image> image;
    Sprite closed;
    Sprite opened;

    // Closed; it squashes when it lands.
    void Fall(float secondsToLanding);
    // Winds up, and bursts open.
    void Open();
    // Coughs up another item.
    void Click();

private:
    void Squash(float delay, float windUpSeconds, std::function<void()> onRelease = {});
};
