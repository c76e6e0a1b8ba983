#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "services/debug_menu/debug_screen.h"

namespace services {

class Overlay;

// The makers' menu: a sheet with a tab for each of the game's pages, under which the game runs on. F1 or a small
// button at the edge of the screen opens it. Add it to an object of its own.
class DebugMenu final : public engine::Component {
public:
    void AddScreen(std::unique_ptr<CustomDebugScreen> screen);

    void Open();
    void Close();

private:
    void OnCreate() override;
    void OnFrame() override;
    void AddTabs(engine::Object& sheet);
    void ShowPage(size_t index);

    std::vector<std::unique_ptr<CustomDebugScreen>> screens_;
    size_t shownIndex_ = 0;
    engine::Handle<Overlay> overlay_;
    engine::Handle<engine::Object> window_;
    std::vector<engine::Handle<engine::Image>> tabs_;
};

}  // namespace services
