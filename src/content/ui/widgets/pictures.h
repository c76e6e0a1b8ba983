#pragma once

#include "content/ui/widgets/widget.h"

// A sprite is named by its path under assets/images, without the extension. An empty name leaves it to the code.
namespace Widgets {

// Never distorted; at the sprite's own size until it is given another.
Widget Picture(Widget parent, std::string name, std::string_view sprite = {});
// A square one, named after its sprite.
Widget Icon(Widget parent, std::string_view sprite, float side);
// A portrait in a frame. Its image is the part "Picture".
Widget Avatar(Widget parent, std::string name, float side, std::string_view sprite = "avatars/default");
// A surface in a rarity's colour, lit from the middle, to put a picture and captions on.
Widget Card(Widget parent, std::string name, Color color = kWhite);

// A soft light, and slowly turning rays, to put behind a prize.
Widget Halo(Widget parent, float side, Color color = kWhite);
Widget Rays(Widget parent, float side, Color color = kWhite.WithAlpha(0.5f));
// A patterned wall for a screen that hides the scene behind it. It goes behind its siblings.
Widget Backdrop(Widget parent, Color top = Palette::kSky, Color bottom = Palette::kHeader);

}  // namespace Widgets
