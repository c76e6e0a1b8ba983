#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/ui/pointer_listeners.h"
#include "engine/ui/ui_element.h"

namespace engine {

class TextLabel;

// One line of text that the player edits. A press on it takes the keyboard; Enter, Escape, a press elsewhere or
// being hidden gives it back. The object needs a graphic to catch presses.
class TextField final : public UiElement, public PressListener {
public:
    // Shows the text as it is typed, tags and all.
    Handle<TextLabel> label;
    // Optional: a child of the label, which blinks while editing.
    Handle<UiRect> caret;
    // Optional: shown while the field is empty and not being edited.
    Handle<Object> placeholder;
    // In characters.
    size_t maxLength = 64;

    // Raised by typing, not by SetText.
    Event<std::string> OnChanged;
    // However the editing ended. Escape first puts back the text it began with.
    Event<std::string> OnEditEnded;

    const std::string& Text() const { return text_; }
    // Control characters and whatever goes past `maxLength` are left out.
    void SetText(std::string_view text);

    bool IsEditing() const;
    void BeginEditing();
    void EndEditing();

    void OnPointerDown(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { EndEditing(); }

    void Edit();
    void Insert(std::string_view typed);
    void Erase(size_t index);
    void FollowCaretKeys();
    void MoveCaret(size_t index);
    // In the label's own space.
    float CaretX(size_t index) const;
    void Show();

    std::string text_;
    std::string textBeforeEditing_;
    // How many characters stand before the caret.
    size_t caretIndex_ = 0;
    double caretMovedAt_ = 0.0;
};

}  // namespace engine
