/*
 * Types into text fields through the input feed and checks the text, the caret and what is
 * reported when editing ends. A tap starts an edit, and typing before it is lost. The fields share
 * one list of ended texts, so the order in which they finish shows too.
 */
#include "engine/ui/text_field.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/text_label.h"
#include "support/finger_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class TextFieldTest : public FingerTest {
protected:
    // A field that is still being edited reports its text as it goes, so it must go before `ended`.
    void TearDown() override { Scenes::DestroyEverything(); }

    TextField& AddField(float y) {
        const BuildScope scope;
        TextField& made = AddSurface({800, 120}).Add<TextField>();
        made.Area().SetAnchoredPosition({0, y});
        made.label = made.Self().AddChild("Text").Add<TextLabel>();
        made.label->Area().Stretch();
        made.caret = UiRect::Of(made.label->Self().AddChild("Caret"));
        made.OnEditEnded.Subscribe(&made, [this](std::string text) { ended.push_back(text); });
        return made;
    }

    void Type(std::string_view text, std::initializer_list<Key> keys = {}) {
        InputFeed::Type(text);
        for (const Key key : keys) InputFeed::PressKey(key);
        RunFrames(static_cast<int>(keys.size()) + 1);
    }

    std::vector<std::string> ended;
    TextField& field = AddField(0);
};

TEST_F(TextFieldTest, EditsWholeCharactersAtTheCaretUpToItsLimit) {
    field.maxLength = 6;
    Type("ignored");
    Tap({0, 0});
    // The line break is dropped and the stray byte counts as one character. Left and Backspace
    // then remove 日, and Backspace at the very start removes nothing.
    Type("é\n\xFF日本", {Key::Left, Key::Backspace, Key::Home, Key::Backspace});
    EXPECT_EQ(field.Text(), "é\xFF本");
    // Three characters are held and the limit is 6, so only the first three typed go in at the
    // start. Delete then takes the é after the caret, and Delete at the end takes nothing.
    Type("<lt>", {Key::Delete, Key::End, Key::Delete, Key::Enter});
    EXPECT_THAT(ended, ElementsAre("<lt\xFF本"));
}

TEST_F(TextFieldTest, ShowsTagsAsTypedAndASecondPressPlacesTheCaret) {
    field.SetText("<lt>");
    Tap({0, 0});
    // This is 10 from the left edge of a field 800 wide, so the caret lands before the first
    // character.
    Tap({-390, 0});
    Type("a");
    EXPECT_EQ(field.label->ShownText(), "a<lt>");
}

TEST_F(TextFieldTest, EveryWayOutEndsTheEditOnceAndFreesTheKeyboard) {
    AddField(300);
    Tap({0, 0});
    Type("a");
    Tap({0, -500});
    Tap({0, 0});
    // Escape drops the b, so the field reports a plain a for the second time.
    Type("b", {Key::Escape});
    EXPECT_FALSE(Input::IsTextEntryActive());

    Tap({0, 300});
    Type("other");
    Tap({0, 0});
    Type("c");
    EXPECT_TRUE(Input::IsTextEntryActive());
    field.Self().Destroy();
    RunFrames();
    EXPECT_FALSE(Input::IsTextEntryActive());
    EXPECT_THAT(ended, ElementsAre("a", "a", "other", "ac"));
}

}  // namespace
