#pragma once

#include <functional>

#include "engine/ui/pointer_listeners.h"
#include "engine/ui/ui_element.h"

namespace services {

// A button of the services' own screens, which stand apart from the game's kit.
class SheetButton final : public engine::UiElement, public engine::PressListener {
public:
    explicit SheetButton(std::function<void()> onClick) : onClick_(std::move(onClick)) {}

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerCancel() override;

private:
    void ScaleTo(float scale);

    std::function<void()> onClick_;
};

}  // namespace services
