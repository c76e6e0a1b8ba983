/*
 * Assembles the boxes, pictures, texts and buttons of the services' sheets. Each starts in
 * AddPlaced, which makes a child object and pins it by its Place, and then gets its component.
 * Larger parts are made of the smaller ones: a badge is a box with a picture, and a button is a
 * box with a SheetButton and a term.
 */
#include "services/sheets/parts.h"

#include "engine/ui/image.h"
#include "engine/ui/localized_label.h"
#include "engine/ui/text_label.h"
#include "services/sheets/sheet_button.h"

namespace services {
namespace {

using namespace engine;

constexpr float kButtonTextSize = 50.0f;
constexpr Vec2 kButtonPadding{64.0f, 24.0f};

Object& AddPlaced(Object& parent, const std::string& name, const Place& place) {
    Object& object = parent.AddChild(name);
    UiRect::Of(object).Place(place.anchor, place.offset, place.size);
    return object;
}

}  // namespace

Image& AddBox(Object& parent, const std::string& name, const Place& place, const Shape& shape) {
    return AddPlaced(parent, name, place).Add<Image>(shape);
}

Image& AddPicture(Object& parent, const std::string& name, const Place& place, const std::string& sprite) {
    return AddPlaced(parent, name, place).Add<Image>(Sprite::Named(sprite), PictureFit::Contain);
}

TextLabel& AddText(Object& parent, const std::string& name, const Place& place, const Lettering& lettering) {
    TextLabel& label = AddPlaced(parent, name, place).Add<TextLabel>();
    // Wraps within the width of its place, so a longer translation runs on to a further line.
    label.SetFormat({.size = lettering.size, .align = lettering.align, .wrap = true});
    label.color = lettering.color;
    return label;
}

TextLabel& AddTerm(Object& parent, const std::string& term, const Place& place, const Lettering& lettering) {
    TextLabel& label = AddText(parent, "Text", place, lettering);
    label.Self().Add<LocalizedLabel>(term);
    return label;
}

void AddSheetBadge(Object& sheet, const std::string& icon) {
    const Shape disc{.radius = Shape::kRound, .top = Color::Hex(0x4FB4F0), .bottom = kBlue};
    // The disc ends 60 + 210 = 270 below the sheet's top, so a title has to start lower, as the
    // privacy sheet's does at 290.
    Object& badge = AddBox(sheet, "Badge", {Anchor::kTop, {0, -60}, {210, 210}}, disc).Self();
    AddPicture(badge, "Icon", {Anchor::kCenter, {0, -2}, {140, 140}}, icon);
}

Object& AddButton(Object& parent, const std::string& name, const std::string& term, const Place& place,
                  const ButtonLook& look, std::function<void()> onClick) {
    Image& face = AddBox(parent, name, place, {.radius = Shape::kRound, .top = look.face});
    face.catchesPointer = true;
    face.Self().Add<SheetButton>(std::move(onClick));
    // The text keeps 32 clear at each side and 12 above and below: a 940 by 136 button leaves it
    // 876 by 112.
    AddTerm(face.Self(), term, {Anchor::kCenter, {}, place.size - kButtonPadding}, {kButtonTextSize, look.text});
    return face.Self();
}

}  // namespace services
