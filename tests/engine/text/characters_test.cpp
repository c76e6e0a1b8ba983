/*
 * Checks the handling of UTF-8 text and of colour tags at their edges: malformed bytes, letters
 * whose capitals differ in length, stray or broken tags. These are pure functions and need no
 * engine run.
 */
#include <gtest/gtest.h>

#include "engine/text/markup.h"
#include "engine/text/utf8.h"

using namespace engine;

TEST(Utf8, CountsAndCutsWholeCharactersAndKeepsInvalidBytes) {
    const std::string text = "é\xFF日\xE6\x97😀\xC0\xAF";
    // Each invalid byte counts as one character: é, FF, 日, E6, 97, 😀, C0 and AF make 8.
    EXPECT_EQ(utf8::Length(text), 8u);
    EXPECT_EQ(utf8::Prefix(text, 3), "é\xFF日");
    EXPECT_EQ(utf8::Prefix(text, 99), text);
    EXPECT_EQ(utf8::ToUpper(text), "É\xFF日\xE6\x97😀\xC0\xAF");
}

TEST(Utf8, CapitalisesEuropeanAlphabets) {
    // ß becomes two letters, and ÷ must stay although it lies among the lower-case Latin letters
    // in Unicode.
    EXPECT_EQ(utf8::ToUpper("größe œuf ÷ ação ёжик Œ 1"), "GRÖSSE ŒUF ÷ AÇÃO ЁЖИК Œ 1");
}

TEST(Markup, ColoursNestAndAStrayEndIsHarmless) {
    std::vector<std::optional<Color>> colors;
    for (const auto& character : Markup::Parse("</color>a<color=#FF0000>b<color=#00FF00>c</color>d</color>e")) {
        colors.push_back(character.color);
    }
    const Color red = Color::Hex(0xFF0000);
    // The inner end tag returns to red, not to no colour, so "d" is red again.
    EXPECT_EQ(colors, (std::vector<std::optional<Color>>{{}, red, Color::Hex(0x00FF00), red, {}}));
}

TEST(Markup, WhatIsNoTagIsShownAsItStands) {
    for (const char* text : {"Win <3> games", "a < b", "<", "<color=red>x", "<color=#FF0000", "<<>>"}) {
        EXPECT_EQ(Markup::Strip(text), text);
    }
}

TEST(Markup, EscapingAndCapitalisingLeaveTheMeaningAlone) {
    const std::string name = "<color=#000000>x<lt></color>";
    EXPECT_EQ(Markup::Strip(Markup::Escape(name)), name);
    EXPECT_EQ(Markup::ToUpper("in <color=#ffa312>3 h</color>"), "IN <color=#ffa312>3 H</color>");
}
