/*
 * Turns fed pointer and keyboard events into a picture that holds still for one frame. The
 * InputFeed functions append to the pending fields of the shared state, BeginFrame moves the front
 * of the queues into the current fields, and the Input functions read those. Answers therefore
 * change only at BeginFrame, except for the text entry flag: it takes effect at once, on the keys
 * queued from then on.
 */
#include "engine/input/input.h"

#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/run_static.h"
#include "engine/input/input_feed.h"

namespace engine {
namespace {

enum class PointerAction { Move, Press, Release, Cancel };

struct PointerEvent {
    PointerAction action;
    Vec2 position;
};

// Text, then at most one key: all that the keyboard shows in one frame.
struct KeyboardFrame {
    std::string text;
    std::optional<Key> key;
    bool isRepeat = false;
};

struct InputState {
    std::deque<PointerEvent> pendingPointer;
    std::deque<KeyboardFrame> pendingKeyboard;
    float pendingWheel = 0.0f;

    PointerAction action = PointerAction::Move;
    Vec2 position{0.0f};
    bool held = false;
    float wheel = 0.0f;
    KeyboardFrame keyboard;
    bool textEntry = false;
};

RunStatic<InputState> state;

// A cancel carries no place of its own, so the last known position stays. An event that would
// leave held as it is, such as a second press, sets no action, and AdvancePointer goes on to the
// next one.
void Apply(const PointerEvent& event) {
    if (event.action != PointerAction::Cancel) state->position = event.position;
    const bool presses = event.action == PointerAction::Press;
    if (event.action == PointerAction::Move || presses == state->held) return;
    state->held = presses;
    state->action = event.action;
}

// Takes events until one changes held. With Move, Press, Move, Release queued, the first frame
// ends on the press and the second on the release.
void AdvancePointer() {
    state->action = PointerAction::Move;
    while (state->action == PointerAction::Move && !state->pendingPointer.empty()) {
        Apply(state->pendingPointer.front());
        state->pendingPointer.pop_front();
    }
    state->wheel = std::exchange(state->pendingWheel, 0.0f);
}

void AdvanceKeyboard() {
    state->keyboard = {};
    if (state->pendingKeyboard.empty()) return;
    state->keyboard = std::move(state->pendingKeyboard.front());
    state->pendingKeyboard.pop_front();
}

// Text comes before the key within a frame, so a frame that has its key is closed: "a", Enter, "b"
// makes two frames, "a" with Enter and then "b".
KeyboardFrame& OpenKeyboardFrame() {
    auto& pending = state->pendingKeyboard;
    if (pending.empty() || pending.back().key) pending.emplace_back();
    return pending.back();
}

// Relies on the order of Key: the range from Enter to End leaves out the letters, Space, Tab and
// F1.
bool EditsText(Key key) { return key >= Key::Enter && key <= Key::End; }

void QueueKey(Key key, bool isRepeat) {
    if (state->textEntry && !EditsText(key)) return;
    KeyboardFrame& frame = OpenKeyboardFrame();
    frame.key = key;
    frame.isRepeat = isRepeat;
}

}  // namespace

namespace Input {

bool PointerPressed() { return state->action == PointerAction::Press; }
bool PointerHeld() { return state->held; }
bool PointerReleased() { return state->action == PointerAction::Release || PointerCancelled(); }
bool PointerCancelled() { return state->action == PointerAction::Cancel; }
Vec2 PointerPosition() { return state->position; }
float WheelSteps() { return state->wheel; }

bool KeyPressed(Key key) { return KeyTyped(key) && !state->keyboard.isRepeat; }
bool KeyTyped(Key key) { return state->keyboard.key == key; }
// The view points into the current frame's string, which the next BeginFrame replaces.
std::string_view TypedText() { return state->keyboard.text; }

void SetTextEntry(bool active) { state->textEntry = active; }
bool IsTextEntryActive() { return state->textEntry; }

}  // namespace Input

namespace InputFeed {

void Press(Vec2 position) { state->pendingPointer.push_back({PointerAction::Press, position}); }
void Move(Vec2 position) { state->pendingPointer.push_back({PointerAction::Move, position}); }
void Release(Vec2 position) { state->pendingPointer.push_back({PointerAction::Release, position}); }
void Cancel() { state->pendingPointer.push_back({PointerAction::Cancel, Vec2(0.0f)}); }
void Wheel(float steps) { state->pendingWheel += steps; }

void PressKey(Key key) { QueueKey(key, false); }

void RepeatKey(Key key) {
    // On slow frames repeats would pile up and run on after the key is let go.
    if (state->pendingKeyboard.empty()) QueueKey(key, true);
}

void Type(std::string_view text) { OpenKeyboardFrame().text += text; }

void BeginFrame() {
    AdvancePointer();
    AdvanceKeyboard();
}

}  // namespace InputFeed
}  // namespace engine
