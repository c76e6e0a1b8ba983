/*
 * Turns a colour or a rarity into finished Shape values for the rest of the UI. The functions
 * share no state: each returns a fresh Shape, which a caller may go on to change. DarkPanel and
 * Card copy another look and overwrite some of its fields, so an edit to Panel or Raised reaches
 * them too. The shaded looks derive their tones from one colour through Lighter and Deeper.
 */
#include "content/ui/theme.h"

#include <array>

using Metrics::kOutline;
using namespace Palette;

Color Palette::Of(Rarity rarity) {
    // The position is the rarity's numeric value, so the order must match the enum. A value past
    // the fifth entry makes at() throw.
    constexpr std::array kColors{Color::Hex(0x8FB4D0), Color::Hex(0xFF9A2E), Color::Hex(0xB45CF0), Color::Hex(0xFFD83A),
                                 Color::Hex(0x21C7B8)};
    return kColors.at(static_cast<size_t>(rarity));
}

// White first takes the colour's own alpha, so blending toward it doesn't make a translucent
// colour more opaque.
Color Palette::Lighter(Color color, float amount) { return Lerp(color, kWhite.WithAlpha(color.a), amount); }

// Multiplying a colour by itself keeps its strongest channel, so yellow deepens to orange rather than to olive.
Color Palette::Deeper(Color color, float amount) {
    // The second factor has alpha 1, so the product keeps the colour's own alpha instead of
    // squaring it. A channel at 1 stays 1, while one at 0.5 falls to 0.25 before the shading.
    return Lerp(color, (color * color.WithAlpha(1.0f)).Shaded(0.72f), amount);
}

Shape Looks::Panel() {
    return {.radius = 52.0f,
            .top = kPanel,
            .bottom = Lerp(kPanel, kSand, 0.3f),
            .border = kOutline,
            .borderColor = kInk,
            .lip = 16.0f,
            .lipColor = kShadedSand,
            .shadowDrop = 14.0f,
            .shadowBlur = 26.0f,
            .shadowColor = kInk.Shaded(0.5f).WithAlpha(0.45f)};
}

Shape Looks::DarkPanel() {
    Shape shape = Panel();
    // The shares of kHeader fall from 0.55 to 0.3 to 0.12, so the panel is bluest at the top and
    // its lip is almost pure ink.
    shape.top = Lerp(kInk, kHeader, 0.55f);
    shape.bottom = Lerp(kInk, kHeader, 0.3f);
    shape.lipColor = Lerp(kInk, kHeader, 0.12f);
    return shape;
}

Shape Looks::Well() {
    return {.radius = 34.0f, .top = Color::Hex(0xF5E4BC), .lip = -6.0f, .lipColor = Color::Hex(0xE2C791)};
}

Shape Looks::DarkWell() { return Flat(kInk.WithAlpha(0.4f), 30.0f); }

Shape Looks::Pill() { return Flat(kInk.WithAlpha(0.72f), Shape::kRound); }

Shape Looks::Raised(Color color, float radius) {
    return {.radius = radius,
            .top = Lighter(color, 0.16f),
            .bottom = Deeper(color, 0.16f),
            .border = kOutline,
            .borderColor = kInk,
            .lip = Metrics::kButtonLip,
            .lipColor = Deeper(color, 0.72f),
            .gloss = 0.36f,
            .shadowDrop = 8.0f,
            .shadowBlur = 6.0f,
            .shadowColor = kInk.WithAlpha(0.26f)};
}

Shape Looks::Plate(Color color, float radius) {
    return {.radius = radius,
            .top = Lighter(color, 0.14f),
            .bottom = color,
            .border = kOutline,
            .borderColor = kInk,
            .lip = 7.0f,
            .lipColor = Deeper(color, 0.55f)};
}

Shape Looks::Card(Color color) {
    Shape shape = Raised(color, 30.0f);
    // The face starts from the unlightened colour, so a kWhite card stays pure white at the top
    // for a later tint.
    shape.top = color;
    shape.bottom = Deeper(color, 0.45f);
    shape.lip = 10.0f;
    shape.lipColor = Deeper(color, 1.0f).Shaded(0.85f);
    shape.gloss = 0.0f;
    return shape;
}

Shape Looks::Track() {
    return {.radius = Shape::kRound,
            .top = Lerp(kInk, kHeader, 0.08f),
            .bottom = Lerp(kInk, kHeader, 0.3f),
            .border = kOutline,
            .borderColor = kInk};
}

Shape Looks::BarFill(Color color) {
    return {.radius = Shape::kRound,
            .top = Lighter(color, 0.4f),
            .bottom = color,
            .lip = 5.0f,
            .lipColor = Deeper(color, 0.5f)};
}

Shape Looks::Flat(Color color, float radius) { return {.radius = radius, .top = color}; }

Shape Looks::Frame(Color color, float width, float radius) {
    return {.radius = radius, .top = kTransparent, .border = width, .borderColor = color};
}

Shape Looks::Glow(Color color, float radius, float reach) {
    return {.radius = radius, .top = kTransparent, .shadowBlur = reach, .shadowColor = color};
}
