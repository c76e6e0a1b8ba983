/*
 * Edits one line of text for the single field that holds the keyboard, which is kept in
 * editedField. On each frame OnFrame applies typed text and keys through Edit, brings the label,
 * placeholder and caret up to date through Show, then raises OnChanged and may end the editing.
 * Caret positions and lengths count UTF-8 characters and become byte offsets just where the string
 * is cut.
 */
#include "engine/ui/text_field.h"

#include <ranges>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/ui/text_label.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1.0;

Handle<TextField> editedField;

bool IsControl(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F'; }

}  // namespace

void TextField::OnCreate() {
    TextFormat plain = label->Format();
    // With no tags and no line breaks, CaretX can use a caret index as a glyph index.
    plain.markup = plain.wrap = false;
    label->SetFormat(plain);
    Show();
}

void TextField::SetText(std::string_view text) {
    // Copied first, since the view may point into text_, which is emptied next.
    const std::string replacement(text);
    text_.clear();
    caretIndex_ = 0;
    Insert(replacement);
    Show();
}

bool TextField::IsEditing() const { return editedField.Get() == this; }

void TextField::BeginEditing() {
    if (IsEditing() || !IsLive()) return;
    // The other field has to end first, or its EndEditing would switch text entry off after this
    // one had switched it on.
    if (editedField) editedField->EndEditing();
    editedField = this;
    textBeforeEditing_ = text_;
    Input::SetTextEntry(true);
    MoveCaret(utf8::Length(text_));
}

void TextField::EndEditing() {
    if (!IsEditing()) return;
    // Cleared before the event, so that a handler finds the field idle and may begin editing
    // again.
    editedField = nullptr;
    Input::SetTextEntry(false);
    Show();
    OnEditEnded.Raise(text_);
}

void TextField::OnPointerDown(const PointerEvent& event) {
    // The first press leaves the caret at the end, ready to add or rub out.
    if (!IsEditing()) return BeginEditing();
    const float x = label->Area().ToLocal(event.position).x;
    const auto distance = [&](size_t index) { return std::abs(CaretX(index) - x); };
    MoveCaret(std::ranges::min(std::views::iota(size_t{0}, utf8::Length(text_) + 1), {}, distance));
}

void TextField::OnFrame() {
    if (!IsEditing()) return;
    const std::string before = text_;
    Edit();
    Show();
    if (text_ != before) OnChanged.Raise(text_);
    const bool pressedElsewhere = Input::PointerPressed() && !Area().Contains(Input::PointerPosition());
    if (pressedElsewhere || Input::KeyPressed(Key::Enter) || Input::KeyPressed(Key::Escape)) EndEditing();
}

void TextField::Edit() {
    if (!Input::TypedText().empty()) Insert(Input::TypedText());
    if (Input::KeyTyped(Key::Backspace) && caretIndex_ > 0) Erase(caretIndex_ - 1);
    if (Input::KeyTyped(Key::Delete)) Erase(caretIndex_);
    if (Input::KeyPressed(Key::Escape)) SetText(textBeforeEditing_);
    FollowCaretKeys();
}

void TextField::Insert(std::string_view typed) {
    std::string printable(typed);
    std::erase_if(printable, IsControl);
    // The min keeps the unsigned room from wrapping below zero: 60 characters under a limit of 64
    // leave room for 4, under a limit lowered to 10 for none.
    const std::string_view fitting = utf8::Prefix(printable, maxLength - std::min(utf8::Length(text_), maxLength));
    text_.insert(utf8::Prefix(text_, caretIndex_).size(), fitting);
    MoveCaret(caretIndex_ + utf8::Length(fitting));
}

void TextField::Erase(size_t index) {
    const size_t start = utf8::Prefix(text_, index).size();
    text_.erase(start, utf8::Prefix(text_, index + 1).size() - start);
    MoveCaret(index);
}

void TextField::FollowCaretKeys() {
    if (Input::KeyTyped(Key::Left) && caretIndex_ > 0) MoveCaret(caretIndex_ - 1);
    if (Input::KeyTyped(Key::Right)) MoveCaret(caretIndex_ + 1);
    if (Input::KeyPressed(Key::Home)) MoveCaret(0);
    // A byte count is never less than the character count, so MoveCaret clamps this to the end.
    if (Input::KeyPressed(Key::End)) MoveCaret(text_.size());
}

void TextField::MoveCaret(size_t index) {
    caretIndex_ = std::min(index, utf8::Length(text_));
    caretMovedAt_ = Time::RealNow();
}

float TextField::CaretX(size_t index) const {
    const TextLayout& layout = label->Typeset();
    return label->Area().LocalRect().min.x + (index < layout.glyphs.size() ? layout.glyphs[index].pen : layout.end).x;
}

void TextField::Show() {
    // Goes before CaretX, which measures the label's current text.
    label->SetText(text_);
    if (placeholder) placeholder->SetActive(text_.empty() && !IsEditing());
    if (!caret) return;
    // Counted from the last move, so the caret stays lit while someone types: 0.3 seconds after a
    // move it is on, at 0.7 off, at 1.2 on again.
    const bool lit = IsEditing() && std::fmod(Time::RealNow() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2;
    caret->Self().SetActive(lit);
    if (lit) caret->Self().SetLocalPosition({CaretX(caretIndex_), label->Area().LocalRect().Center().y, 0.0f});
}

}  // namespace engine
