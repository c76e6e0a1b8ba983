#pragma once

#include "engine/ui/shape.h"
#include "engine/ui/text_label.h"
#include "kit/enums/rarity.h"
#include "kit/prelude.h"

// The game's one look: its colours, its surfaces and its kinds of text. Lengths are in canvas units.

namespace Palette {

inline constexpr Color kInk = Color::Hex(0x14284B);
inline constexpr Color kSky = Color::Hex(0x2AA9E0);
inline constexpr Color kHorizon = Color::Hex(0xC8F0FF);
inline constexpr Color kSea = Color::Hex(0x0E8FB8);
inline constexpr Color kShallows = Color::Hex(0x4FE0D2);
inline constexpr Color kSand = Color::Hex(0xF7DFA5);
inline constexpr Color kShadedSand = Color::Hex(0xDDB273);
inline constexpr Color kPanel = Color::Hex(0xFFF8E8);
inline constexpr Color kHeader = Color::Hex(0x1F6FD0);

// The one main action of a screen.
inline constexpr Color kAction = Color::Hex(0xFFC426);
inline constexpr Color kConfirm = Color::Hex(0x4CCB4A);
// Also the opponent.
inline constexpr Color kDanger = Color::Hex(0xF2503F);
// Every other button, and the player's side.
inline constexpr Color kPlain = Color::Hex(0x2F9BF0);
// Rewarded videos and special offers.
inline constexpr Color kOffer = Color::Hex(0xB45CF0);
inline constexpr Color kDisabled = Color::Hex(0xA3B0C2);
// Small print on a panel.
inline constexpr Color kMutedInk = Color::Hex(0x6B7794);

Color Of(Rarity rarity);

// Toward white, and toward a richer, darker colour of the same family; `amount` is from 0 to 1.
Color Lighter(Color color, float amount);
Color Deeper(Color color, float amount);

}  // namespace Palette

namespace Metrics {

inline constexpr float kOutline = 6.0f;
inline constexpr float kButtonLip = 14.0f;
inline constexpr float kTouchTarget = 120.0f;
inline constexpr float kGap = 24.0f;
// Between a screen's content and its edges.
inline constexpr float kMargin = 36.0f;

}  // namespace Metrics

namespace Looks {

// Cream, outlined, over a soft shadow.
Shape Panel();
// The same in deep blue, for white text over a bright scene.
Shape DarkPanel();
// A hollow in a cream panel, and one in anything dark or coloured.
Shape Well();
Shape DarkWell();
// Translucent ink with round ends: behind a counter or a caption that lies over a picture.
Shape Pill();
// Glossy, with a lip: what can be pressed.
Shape Raised(Color color, float radius = 36.0f);
// Outlined and matt: headings, tags, name plates.
Shape Plate(Color color, float radius = 26.0f);
// With kWhite, the image's own colour can choose the rarity later.
Shape Card(Color color);
// The groove of a bar, and what fills it.
Shape Track();
Shape BarFill(Color color);
// One colour and nothing else.
Shape Flat(Color color, float radius = 0.0f);
// Only an edge, to lay over a picture.
Shape Frame(Color color, float width, float radius);
// Only a soft light around the rectangle.
Shape Glow(Color color, float radius, float reach = 40.0f);

}  // namespace Looks

struct TextStyle {
    TextFormat format;
    TextInk ink;
    Color color;

    template <class T>
    constexpr TextStyle With(T TextFormat::*property, T value) const {
        TextStyle changed = *this;
        changed.format.*property = value;
        return changed;
    }

    constexpr TextStyle Sized(float size) const { return With(&TextFormat::size, size); }
    constexpr TextStyle Left() const { return With(&TextFormat::align, TextAlign::Left); }
    constexpr TextStyle Right() const { return With(&TextFormat::align, TextAlign::Right); }
    constexpr TextStyle Wrapped() const { return With(&TextFormat::wrap, true); }
    // For what a player typed, which may look like tags.
    constexpr TextStyle Unmarked() const { return With(&TextFormat::markup, false); }
    constexpr TextStyle Colored(Color letters) const { return {format, ink, letters}; }
};

namespace Styles {

inline constexpr TextInk kOutlined{.outline = 0.11f, .outlineColor = Palette::kInk, .shadowDrop = 0.08f};

// White with an ink outline: these read on anything.
inline constexpr TextStyle kHero{{.size = 132.0f}, kOutlined, kWhite};
inline constexpr TextStyle kTitle = kHero.Sized(72.0f);
inline constexpr TextStyle kHeading = kHero.Sized(56.0f);
inline constexpr TextStyle kButton = kHero.Sized(52.0f);
inline constexpr TextStyle kStrong = kHero.Sized(46.0f);
inline constexpr TextStyle kSmall = kHero.Sized(34.0f);

// Plain ink, for cream panels.
inline constexpr TextStyle kBody{{.size = 48.0f, .lineSpacing = 1.3f}, {}, Palette::kInk};
inline constexpr TextStyle kNote = kBody.Sized(36.0f).Colored(Palette::kMutedInk);

}  // namespace Styles
