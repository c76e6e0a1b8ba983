/*
 * Turns a text into placed glyphs: it decodes the characters, pairs them with glyphs, breaks them
 * into lines, shrinks the size until they fit, and then sets the pen for each glyph. Widths are
 * measured in ems, so they stay true when the size changes; only the room on a line, counted in
 * ems, grows as the text shrinks. Fitting must come before placing, as it settles the size and the
 * lines.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/text/markup.h"
#include "engine/text/script.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// Keeps a text whole in a box that was measured from it.
constexpr float kSlack = 0.01f;
constexpr float kShrinkStep = 0.96f;

struct Character : MarkedCharacter {
    Glyph glyph;
};

// A view into the characters being set, which must stay in place while lines are in use.
struct Line {
    std::span<const Character> characters;
    // In ems, without the spaces at its end.
    float width = 0.0f;
};

// A word longer than its line either runs past the edge whole, or ends before the first character
// that does not fit.
enum class LongWords { StickOut, AreCut };

// A text that marks its phrases breaks within one only where a phrase is longer than a line.
enum class Breaks { Anywhere, AtPhrases };

std::vector<MarkedCharacter> Decode(std::string_view text, bool markup) {
    if (markup) return Markup::Parse(text);
    std::vector<MarkedCharacter> characters;
    while (!text.empty()) characters.push_back({utf8::Take(text), {}});
    return characters;
}

std::vector<Character> WithGlyphs(const std::vector<MarkedCharacter>& marked) {
    std::vector<Character> characters;
    characters.reserve(marked.size());
    for (MarkedCharacter character : marked) {
        // Other control characters, such as tabs, become spaces; line feeds stay, to end lines.
        if (character.code < U' ' && character.code != U'\n') character.code = U' ';
        const bool unseen = character.code == U'\n' || character.code == kPhraseMark;
        characters.push_back({character, unseen ? Glyph() : Font::Find(character.code)});
    }
    return characters;
}

// Walks until a character passes the edge, then goes back to the last phrase end, or else to the
// last permitted break. With 5 ems and characters 1 em wide, "abc def" passes the edge at "e" and
// gives "abc ", of width 3.
Line FirstLine(std::span<const Character> text, float ems, LongWords longWords, Breaks breaks) {
    Line line{text.first(0)};
    Line toLastBreak = line;
    Line toLastPhrase = line;
    float pen = 0.0f;
    for (size_t i = 0; i < text.size() && text[i].code != U'\n'; ++i) {
        // A width above 0 also means that i is at least 1, so text[i - 1] exists.
        if (line.width > 0 && MayBreakBetween(text[i - 1].code, text[i].code)) {
            toLastBreak = line;
            if (breaks == Breaks::Anywhere || EndsAPhrase(text[i - 1].code, text[i].code)) toLastPhrase = line;
        }
        pen += text[i].glyph.advance;
        const bool isSpace = text[i].code == U' ';
        // A space may hang over the edge; it neither ends the line nor counts in its width.
        if (pen > ems && !isSpace) {
            if (toLastPhrase.width > 0) return toLastPhrase;
            if (toLastBreak.width > 0) return toLastBreak;
            // At least one character is kept however narrow the line, so that BreakLines always
            // moves on.
            if (longWords == LongWords::AreCut && i > 0) return line;
        }
        line = {text.first(i + 1), isSpace ? line.width : pen};
    }
    return line;
}

// Gives at least one line, even for an empty text, and Extent relies on that. A line feed at the
// end adds an empty line: "a\n" gives two.
std::vector<Line> BreakLines(std::span<const Character> text, float ems, LongWords longWords) {
    const bool marked = std::ranges::any_of(text, [](const Character& c) { return c.code == kPhraseMark; });
    const Breaks breaks = marked ? Breaks::AtPhrases : Breaks::Anywhere;
    std::vector<Line> lines;
    while (true) {
        lines.push_back(FirstLine(text, ems, longWords, breaks));
        text = text.subspan(lines.back().characters.size());
        if (text.empty()) return lines;
        if (text.front().code == U'\n') text = text.subspan(1);
    }
}

// Holds the format by reference, so it must not outlive the call it serves. The lines point into
// characters_, which stays unchanged after construction.
class Typesetter {
public:
    Typesetter(std::string_view text, const TextFormat& format, Vec2 box)
        : characters_(WithGlyphs(Decode(text, format.markup))),
          format_(format),
          box_(box),
          limit_(box.x > 0 ? box.x + kSlack : kUnlimited, box.y > 0 ? box.y + kSlack : kUnlimited) {}

    TextLayout Run() {
        if (format_.wrap) {
            FitWrapped();
        } else {
            FitUnwrapped();
        }
        return Place();
    }

private:
    // The lower clamp keeps the size from shrinking to 0, by which ShrinkUntilItFits divides; the
    // upper one keeps it from exceeding the format's size.
    float SmallestSize() const { return format_.size * std::clamp(format_.smallestScale, 0.01f, 1.0f); }

    // Three lines spaced 1.2 ems apart are 1 + 2 * 1.2 = 3.4 ems high.
    Vec2 Extent() const {
        const float widest = std::ranges::max(lines_, {}, &Line::width).width;
        return Vec2(widest, 1.0f + static_cast<float>(lines_.size() - 1) * format_.lineSpacing) * size_;
    }

    bool Fits() const { return Extent().x <= limit_.x && Extent().y <= limit_.y; }

    // Without wrapping the lines are the same at any size, so one division finds the size. A text
    // twice as wide as its box goes from 48 to 24.
    void FitUnwrapped() {
        size_ = format_.size;
        lines_ = BreakLines(characters_, kUnlimited, LongWords::StickOut);
        if (Fits()) return;
        const Vec2 room = (limit_ - kSlack) / Extent();
        size_ = std::max(size_ * std::min(room.x, room.y), SmallestSize());
    }

    void FitWrapped() {
        // Cutting words starts again from the full size, so the result can be larger than the
        // smallest size that failed with whole words.
        if (!ShrinkUntilItFits(LongWords::StickOut)) ShrinkUntilItFits(LongWords::AreCut);
    }

    bool ShrinkUntilItFits(LongWords longWords) {
        // A new size changes how many ems a line holds, so the lines are broken afresh each time.
        // The maximum lands exactly on the smallest size, which ends the loop.
        for (size_ = format_.size;; size_ = std::max(size_ * kShrinkStep, SmallestSize())) {
            lines_ = BreakLines(characters_, limit_.x / size_, longWords);
            if (Fits() || size_ <= SmallestSize()) return Fits();
        }
    }

    // The capitals are what looks centred in a line's em.
    float FirstBaseline() const {
        // Top, Middle and Bottom count as 0, 1 and 2, putting none, half or all of the free height
        // above the text. If the text is too high, that height is negative and a middle text
        // sticks out equally at both ends.
        const float above = (box_.y - Extent().y) * static_cast<float>(format_.verticalAlign) / 2;
        return box_.y - above - size_ * (1.0f + Font::kCapitalHeight) / 2;
    }

    TextLayout Place() const {
        TextLayout layout{{}, size_, static_cast<int>(lines_.size()), Extent(), {}, !characters_.empty() && !Fits()};
        float baseline = FirstBaseline();
        for (const Line& line : lines_) {
            // The same 0, 1, 2 scheme works sideways: a line of 40 in a box of 100 starts at 0, 30
            // or 60. After the last line, end is left behind its last character, spaces included.
            layout.end = {(box_.x - line.width * size_) * static_cast<float>(format_.align) / 2, baseline};
            for (const Character& character : line.characters) Append(layout, character);
            baseline -= format_.lineSpacing * size_;
        }
        return layout;
    }

    static void Append(TextLayout& layout, const Character& character) {
        layout.glyphs.push_back({character.glyph, layout.end, character.color});
        layout.end.x += character.glyph.advance * layout.size;
        layout.lacksGlyphs |= character.glyph.isStandIn;
    }

    std::vector<Character> characters_;
    const TextFormat& format_;
    Vec2 box_;
    Vec2 limit_;
    float size_ = 0.0f;
    std::vector<Line> lines_;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 box) {
    return Typesetter(text, format, box).Run();
}

}  // namespace engine
