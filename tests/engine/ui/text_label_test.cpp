/*
 * Checks how labels are coloured, drawn, fitted to their box, translated and audited, partly by
 * counting pixels in pictures and partly by reading the label's state. The fixture puts labels of
 * 600 by 100 under one canvas or a given parent and keeps sample translations in place for the
 * tests that change the language. In the audit tests each label is there to be listed, left out or
 * faulted.
 */
#include "engine/ui/text_label.h"

#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/localized_label.h"
#include "engine/ui/mask.h"
#include "engine/ui/text_audit.h"
#include "support/drawing_test.h"
#include "support/translations.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class TextLabelTest : public DrawingTest {
protected:
    TextLabel& AddLabel(std::string text, Handle<Object> parent = {}) {
        TextLabel& label = (parent ? *parent : canvas).AddChild("Label").Add<TextLabel>(std::move(text));
        label.Area().SetSize({600, 100});
        return label;
    }

    static int CountPixels(const Bitmap& picture, Color color) {
        return static_cast<int>(std::ranges::count_if(picture.Pixels(), testing::Matches(LooksLike(color, 4))));
    }

    SampleTranslations translations;
    Object& canvas = Spawn<Canvas>().Self();
};

TEST_F(TextLabelTest, ColourChangesTheLettersButNeitherTagsNorInk) {
    const Color red = Color::Hex(0xFF0000), green = Color::Hex(0x00FF00), ink = Color::Hex(0xFF00FF);
    TextLabel& label = AddLabel("H<color=#00FF00>H</color>");
    label.SetFormat({.size = 100});
    label.SetInk({.outline = 0.1f, .outlineColor = ink});
    // Taking a picture first means that the new colour has to reach a label that has already been
    // drawn.
    shots.Take();
    label.color = red;

    const Bitmap picture = shots.Take("label_colours");
    EXPECT_GT(CountPixels(picture, red), 400);
    EXPECT_NEAR(CountPixels(picture, green), CountPixels(picture, red), 100);
    EXPECT_GT(CountPixels(picture, ink), 800);
}

TEST_F(TextLabelTest, GlyphsPastTheFirstAtlasPageAreDrawnToo) {
    const Color red = Color::Hex(0xFF0000);
    TextLabel& label = AddLabel("");
    // Adds the 512 characters U+4E00 to U+4FFF, made of the lead byte E4, 8 middle bytes and 64
    // last bytes, so that the square asked for afterwards finds the first page full.
    for (int high = 0xB8; high < 0xC0; ++high) {
        for (int low = 0x80; low < 0xC0; ++low) label.SetText(label.Text() + '\xE4' + char(high) + char(low));
    }
    shots.Take();
    label.SetText("<color=#FF0000>■");
    EXPECT_GT(CountPixels(shots.Take(), red), 100);
}

TEST_F(TextLabelTest, FollowsItsTextAndItsBox) {
    TextLabel& label = AddLabel("Ready to play");
    EXPECT_EQ(label.Typeset().size, label.Format().size);
    label.Area().SetWidth(250);
    EXPECT_LT(label.Typeset().size, label.Format().size);
    // The size is worked out afresh from the format, so a short text regains its full size even in
    // the narrow box.
    label.SetText("Go");
    EXPECT_EQ(label.Typeset().size, label.Format().size);
}

TEST_F(TextLabelTest, ATermKeepsItsArgumentsAndHookThroughAChangeOfLanguageWhileHidden) {
    TextLabel& label = AddLabel("");
    LocalizedLabel& localized = LocalizedLabel::Of(label);
    localized.upperCase = true;
    localized.OnTranslated.Subscribe(&label, [](std::string& text) { text = "<color=#FFA312>" + text + "</color>"; });
    // Capitals are made before the hook runs, or the tag would be in capitals too, and the
    // exclamation mark is added after it, outside the tag.
    localized.SetTerm("beats", {"Zoé", 7}, "!");
    EXPECT_EQ(label.Text(), "<color=#FFA312>ZOÉ BEATS 7</color>!");

    label.Self().SetActive(false);
    Localization::SetLanguage("French");
    // The French sentence names the second argument first, so arguments are filled in by place and
    // not in the order given.
    EXPECT_EQ(label.ShownText(), "7 PERD CONTRE ZOÉ!");
}

TEST_F(TextLabelTest, AChangeOfLanguageLeavesATextThatReplacedTheTerm) {
    TextLabel& label = AddLabel("");
    label.Self().Add<LocalizedLabel>("play");
    label.SetText("02:59");
    Localization::SetLanguage("French");
    EXPECT_EQ(label.Text(), "02:59");
}

TEST_F(TextLabelTest, TheAuditListsOnlyWhatCanBeRead) {
    AddLabel("<color=#FF0000>red</color>");
    AddLabel("<lt>").SetFormat({.markup = false});
    // From here on each label is unreadable for a different reason: inactive, outside the screen,
    // scaled to nothing, faded with its group or cut off by a mask.
    AddLabel("inactive").Self().SetActive(false);
    AddLabel("off screen").Area().SetAnchoredPosition({2000, 0});
    AddLabel("shrunk away").Self().SetLocalScale(0.0f);
    AddLabel("faded", canvas.AddChild("Group")).Self().Parent()->Add<FadeGroup>().alpha = 0;
    AddLabel("masked", canvas.AddChild("Window").Add<Mask>().Area().Self()).Area().SetAnchoredPosition({0, 400});
    EXPECT_THAT(TextAudit::ShownTexts(), ElementsAre("red", "<lt>"));
}

TEST_F(TextLabelTest, TheAuditNamesEachKindOfFault) {
    Localization::SetLanguage("French");
    // This term has a French text and goes unlisted, while the next one falls back to Shop and is
    // named.
    AddLabel("").Self().Add<LocalizedLabel>("play");
    AddLabel("").Self().Add<LocalizedLabel>("shop");
    AddLabel("Too long").Area().SetWidth(40);
    AddLabel("\U0001F3D0");
    EXPECT_THAT(TextAudit::Faults(), ElementsAre("Spawned/Label: \"Shop\" lacks a translation",
                                                 "Spawned/Label: \"Too long\" overflows its box",
                                                 "Spawned/Label: \"\U0001F3D0\" lacks a glyph"));
}

}  // namespace
