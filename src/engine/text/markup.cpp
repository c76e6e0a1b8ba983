/*
 * Cuts a text into pieces, each a tag or a run of plain text, and derives the parsed, bare and
 * capitalised forms from them. Joined again, the sources of the pieces give back the text byte for
 * byte. Escape goes the other way and needs no pieces.
 */
#include "engine/text/markup.h"

#include "engine/text/utf8.h"

namespace engine::Markup {
namespace {

constexpr std::string_view kOpenColor = "<color=";
constexpr std::string_view kCloseColor = "</color>";
constexpr std::string_view kLessThan = "<lt>";

// A tag, or the plain text up to where the next might begin.
struct Piece {
    enum class Kind { Plain, OpenColor, CloseColor, LessThan };

    Kind kind;
    std::string_view source;
    Color color{};

    std::string_view Shown() const { return kind == Kind::Plain ? source : kind == Kind::LessThan ? "<" : ""; }
};

// A colour tag without its ">", or with a colour that does not parse, falls through to plain text.
Piece FirstPiece(std::string_view text) {
    if (text.starts_with(kCloseColor)) return {Piece::Kind::CloseColor, kCloseColor};
    if (text.starts_with(kLessThan)) return {Piece::Kind::LessThan, kLessThan};
    const size_t end = text.starts_with(kOpenColor) ? text.find('>') : text.npos;
    if (end != text.npos) {
        const auto color = Color::Parse(text.substr(kOpenColor.size(), end - kOpenColor.size()));
        if (color) return {Piece::Kind::OpenColor, text.substr(0, end + 1), *color};
    }
    // Searching from 1 keeps the piece from being empty when the text starts with a "<" that opens
    // no tag. Split would never end on an empty piece.
    return {Piece::Kind::Plain, text.substr(0, text.find('<', 1))};
}

std::vector<Piece> Split(std::string_view text) {
    std::vector<Piece> pieces;
    for (; !text.empty(); text.remove_prefix(pieces.back().source.size())) pieces.push_back(FirstPiece(text));
    return pieces;
}

}  // namespace

std::vector<MarkedCharacter> Parse(std::string_view text) {
    std::vector<MarkedCharacter> characters;
    // The bottom entry, no colour, is never popped, so back() always exists and a stray closing
    // tag changes nothing.
    std::vector<std::optional<Color>> colors(1);
    for (const Piece& piece : Split(text)) {
        if (piece.kind == Piece::Kind::OpenColor) colors.emplace_back(piece.color);
        if (piece.kind == Piece::Kind::CloseColor && colors.size() > 1) colors.pop_back();
        for (auto shown = piece.Shown(); !shown.empty();) characters.push_back({utf8::Take(shown), colors.back()});
    }
    return characters;
}

std::string Strip(std::string_view text) {
    std::string shown;
    for (const Piece& piece : Split(text)) shown += piece.Shown();
    return shown;
}

std::string Escape(std::string_view plain) {
    std::string escaped;
    // "a<b" becomes "a<lt>b". Going byte by byte is enough, as no part of a longer UTF-8 sequence
    // equals "<".
    for (const char& byte : plain) escaped += byte == '<' ? kLessThan : std::string_view(&byte, 1);
    return escaped;
}

std::string ToUpper(std::string_view text) {
    std::string upper;
    for (const Piece& piece : Split(text)) {
        // Tags are matched in small letters only, so they are copied unchanged.
        upper += piece.kind == Piece::Kind::Plain ? utf8::ToUpper(piece.source) : std::string(piece.source);
    }
    return upper;
}

}  // namespace engine::Markup
