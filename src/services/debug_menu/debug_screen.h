#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace services {

// One page of the debug menu, filled with widgets from the top down. Labels are shown as they stand. A widget's
// object is named after its label: "Force win" is btn_ForceWin, and an input's text field txt_....
class DebugScreen final : public engine::Component {
public:
    struct RadioButton {
        std::string label;
        bool startsOn;
        std::function<void()> onTurnedOn;
    };

    // What comes between the two folds open under the title. Sections nest.
    void BeginSection(const std::string& title);
    void EndSection();

    void AddLabel(const std::string& text);
    void AddButton(const std::string& label, std::function<void()> onClick);
    void AddToggle(const std::string& label, bool startsOn, std::function<void(bool)> onChanged);
    void AddRadioGroup(const std::vector<RadioButton>& buttons);
    // The reader, if there is one, gives the current value to show beside the label.
    void AddInputButton(const std::string& label, const std::string& defaultText,
                        std::function<void(const std::string&)> onSubmit, std::function<std::string()> reader = {});

    // Reads the inputs' current values again.
    void Refresh() { onRefresh_.Raise(); }

private:
    engine::Object& List() const { return openSections_.empty() ? Self() : *openSections_.back(); }
    engine::Object& AddRow(const std::string& name, float height);
    engine::Image& AddChoice(const std::string& label, float markRadius, bool on);

    std::vector<engine::Handle<engine::Object>> openSections_;
    engine::Event<> onRefresh_;
};

// What the game gives the debug menu for each page of its own. It lives for the whole run.
class CustomDebugScreen {
public:
    virtual ~CustomDebugScreen() = default;
    virtual std::string Title() const = 0;
    virtual int OrderIndex() const = 0;
    // Called each time the page is shown, with a new, empty one.
    virtual void SetupScreen(DebugScreen& screen) = 0;
};

// Makes the object a column that is as tall as its children.
void MakeDebugList(engine::Object& object);

// "Force win" gives "btn_ForceWin".
std::string DebugWidgetName(std::string_view prefix, std::string_view label);

}  // namespace services
