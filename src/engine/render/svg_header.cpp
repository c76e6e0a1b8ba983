/*
 * Reads a drawing's size and nine-slice border from the text of its root tag, without parsing the
 * rest, and rewrites that tag to stretch the drawing. Both public functions cut out the tag, look
 * up attributes in it and collect the numbers in their values. Missing or unusable sizes give an
 * empty result.
 */
#include "engine/render/svg_header.h"

#include <cctype>
#include <charconv>
#include <vector>

#include <fmt/core.h>

namespace engine {
namespace {

// From "<svg" up to, and without, its closing bracket.
std::string_view RootTag(std::string_view svg) {
    const std::size_t begin = svg.find("<svg");
    // When "<svg" is missing, begin is npos and this search fails too, so the one check below
    // covers both cases.
    const std::size_t end = svg.find('>', begin);
    return end == std::string_view::npos ? std::string_view{} : svg.substr(begin, end - begin);
}

std::string_view Attribute(std::string_view tag, std::string_view name) {
    const std::string key = std::string(name) + '=';
    for (std::size_t at = tag.find(key); at != std::string_view::npos; at = tag.find(key, at + 1)) {
        const std::string_view quoted = tag.substr(at + key.size());
        // The whitespace check keeps `stroke-width=` from passing for `width=`. The tag starts
        // with "<svg", so a match always has a character before it.
        if (!std::isspace(static_cast<unsigned char>(tag[at - 1])) || quoted.empty()) continue;
        // Whichever quote opens the value must close it: from `"24" x=` the closing quote is found
        // at 3, and the two characters after the first are taken.
        return quoted.substr(1, quoted.find(quoted.front(), 1) - 1);
    }
    return {};
}

std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    const char* end = text.data() + text.size();
    for (const char* at = text.data(); at < end;) {
        float number = 0.0f;
        const auto [next, error] = std::from_chars(at, end, number);
        if (error == std::errc{}) numbers.push_back(number);
        // Where no number starts, one character is skipped, which passes over spaces, commas and
        // units: "0,0 24px" gives 0, 0 and 24.
        at = error == std::errc{} ? next : at + 1;
    }
    return numbers;
}

std::optional<Vec2> DeclaredSize(std::string_view tag) {
    const std::vector<float> width = Numbers(Attribute(tag, "width"));
    const std::vector<float> height = Numbers(Attribute(tag, "height"));
    if (width.size() != 1 || height.size() != 1) return std::nullopt;
    return Vec2(width[0], height[0]);
}

// Left, top, width and height of the drawing in its own coordinates.
std::optional<Vec4> ViewBox(std::string_view tag) {
    const std::vector<float> box = Numbers(Attribute(tag, "viewBox"));
    if (box.size() == 4) return Vec4(box[0], box[1], box[2], box[3]);
    // Without a usable viewBox the drawing is taken to start at 0, 0 and to span its declared
    // size.
    if (const std::optional<Vec2> size = DeclaredSize(tag)) return Vec4(0.0f, 0.0f, *size);
    return std::nullopt;
}

Vec4 Border(std::string_view tag) {
    const std::vector<float> sides = Numbers(Attribute(tag, "data-border"));
    if (sides.size() == 4) return {sides[0], sides[1], sides[2], sides[3]};
    // One number serves all four sides; any count other than one or four means no border.
    return Vec4(sides.size() == 1 ? sides[0] : 0.0f);
}

}  // namespace

std::optional<SvgHeader> ReadSvgHeader(std::string_view svg) {
    const std::string_view tag = RootTag(svg);
    const std::optional<Vec4> box = ViewBox(tag);
    if (!box) return std::nullopt;
    // The declared size wins; with only a viewBox of "0 0 24 12" the size is 24 x 12.
    const Vec2 size = DeclaredSize(tag).value_or(Vec2(box->z, box->w));
    // Written as a negation so that NaN is refused as well, since its comparisons are false.
    if (!(size.x > 0.0f && size.y > 0.0f)) return std::nullopt;
    return SvgHeader{size, Border(tag)};
}

// Of two attributes with one name the rasteriser keeps the later, so the size is appended.
std::optional<std::string> StretchSvg(std::string_view svg, int width, int height) {
    const std::string_view tag = RootTag(svg);
    const std::optional<Vec4> box = ViewBox(tag);
    // In a self-closing tag the added attributes would land after the slash, so it is refused.
    if (!box || tag.ends_with('/')) return std::nullopt;
    // The tag is a view into `svg`, so the difference of the pointers is its end's offset. An
    // empty tag has no box and has already returned.
    const std::size_t tagEnd = tag.data() + tag.size() - svg.data();
    // The viewBox is written out even if the drawing had none, since it is what maps the old
    // coordinates to the new size. Without "none" the drawing would keep its proportions instead
    // of filling both sides.
    return fmt::format(R"({} width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none"{})",
                       svg.substr(0, tagEnd), width, height, box->x, box->y, box->z, box->w, svg.substr(tagEnd));
}

}  // namespace engine
