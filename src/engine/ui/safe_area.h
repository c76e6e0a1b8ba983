#pragma once

#include "engine/ui/ui_element.h"

namespace engine {

// Keeps its rectangle on the part of the screen that notches and system bars leave free.
// Its parent must fill the screen.
class SafeArea final : public UiElement {
private:
    void OnEnable() override { Fit(); }
    void OnFrame() override { Fit(); }
    void Fit();

    Rect anchors_{};
};

}  // namespace engine
