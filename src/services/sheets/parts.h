#pragma once

#include <functional>
#include <string>

#include "engine/core/color.h"
#include "engine/text/text_format.h"
#include "engine/ui/anchor.h"
#include "engine/ui/shape.h"

namespace engine {
class Image;
class Object;
class TextLabel;
}  // namespace engine

// What the services' screens are made of. They look flatter and calmer than the game, as another app's would.
namespace services {

inline constexpr engine::Color kInk = engine::Color::Hex(0x14284B);
inline constexpr engine::Color kQuietInk = engine::Color::Hex(0x5B6E8E);
inline constexpr engine::Color kPaper = engine::Color::Hex(0xEEF4FB);
inline constexpr engine::Color kPaleButton = engine::Color::Hex(0xD7E2F0);
inline constexpr engine::Color kBlue = engine::Color::Hex(0x1F6FD0);
inline constexpr engine::Color kGreen = engine::Color::Hex(0x2FAE4B);

// A rectangle in canvas units, pinned by the same point of itself and its parent.
struct Place {
    engine::Vec2 anchor;
    engine::Vec2 offset;
    engine::Vec2 size;
};

struct Lettering {
    float size;
    engine::Color color = kInk;
    engine::TextAlign align = engine::TextAlign::Center;
};

engine::Image& AddBox(engine::Object& parent, const std::string& name, const Place& place, const engine::Shape& shape);
engine::Image& AddPicture(engine::Object& parent, const std::string& name, const Place& place,
                          const std::string& sprite);

// Empty until its text is set.
engine::TextLabel& AddText(engine::Object& parent, const std::string& name, const Place& place,
                           const Lettering& lettering);
engine::TextLabel& AddTerm(engine::Object& parent, const std::string& term, const Place& place,
                           const Lettering& lettering);

// An icon on a blue disc, at the top of a sheet.
void AddSheetBadge(engine::Object& sheet, const std::string& icon);

struct ButtonLook {
    engine::Color face;
    engine::Color text = engine::kWhite;
};

engine::Object& AddButton(engine::Object& parent, const std::string& name, const std::string& term, const Place& place,
                          const ButtonLook& look, std::function<void()> onClick);

}  // namespace services
