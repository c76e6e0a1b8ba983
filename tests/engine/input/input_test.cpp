/*
 * Feeds raw events through InputFeed and checks what Input shows frame by frame. Events wait in a
 * queue, and a frame takes just as many as it can show without hiding one, so a press and its
 * release fall into different frames.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/input/input_feed.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class InputTest : public EngineTest {};

TEST_F(InputTest, ASwipeInsideOneFrameIsSeenWhole) {
    InputFeed::Press({10, 20});
    InputFeed::Move({50, 60});
    InputFeed::Release({90, 100});
    InputFeed::Press({1, 2});

    // The first frame stops at the press and shows its position. The move and the release follow
    // in the second, and the new press has to wait for the third.
    RunFrames();
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld() && !Input::PointerReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    RunFrames();
    EXPECT_TRUE(Input::PointerReleased() && !Input::PointerHeld() && !Input::PointerCancelled());
    EXPECT_EQ(Input::PointerPosition(), Vec2(90, 100));
    RunFrames();
    EXPECT_TRUE(Input::PointerPressed());
    RunFrames();
    EXPECT_TRUE(Input::PointerHeld() && !Input::PointerPressed());
}

TEST_F(InputTest, ACancelledPressEndsInPlaceAndItsLateReleaseIsDropped) {
    InputFeed::Press({10, 20});
    // A cancel carries no position, so the pointer stays where it was pressed. The release queued
    // after it has no press left to end.
    InputFeed::Cancel();
    InputFeed::Release({10, 20});

    RunFrames();
    RunFrames();
    EXPECT_TRUE(Input::PointerReleased() && Input::PointerCancelled());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    RunFrames();
    EXPECT_FALSE(Input::PointerReleased());
}

TEST_F(InputTest, TextAndEditingKeysKeepTheirOrderAndLettersAreNoShortcutsWhileTyping) {
    Input::SetTextEntry(true);
    // This press does not hold back its own text, whereas the text typed after Backspace waits for
    // the next frame; otherwise Backspace would seem to come after "z".
    InputFeed::PressKey(Key::E);
    InputFeed::Type("e");
    InputFeed::Type("é");
    InputFeed::PressKey(Key::Backspace);
    InputFeed::Type("z");

    RunFrames();
    EXPECT_EQ(Input::TypedText(), "eé");
    EXPECT_TRUE(Input::KeyPressed(Key::Backspace));
    RunFrames();
    EXPECT_EQ(Input::TypedText(), "z");
    EXPECT_FALSE(Input::KeyTyped(Key::Backspace));

    // A repeat counts as typed but not as pressed, so held keys can edit text without setting off
    // an action again.
    InputFeed::RepeatKey(Key::Backspace);
    RunFrames();
    EXPECT_TRUE(Input::KeyTyped(Key::Backspace) && !Input::KeyPressed(Key::Backspace));
}

}  // namespace
}  // namespace engine
