/*
 * Makes the widgets that show sprites, and the striped wall. Icon, Avatar, Halo and Rays all go
 * through Picture, which puts an Image in a box, and then override its size, fit or tint. Card
 * layers a glow and a bevel on a coloured surface. Backdrop alone uses no sprite: its StripedWall
 * builds its own mesh.
 */
#include "content/ui/widgets/pictures.h"

#include "content/ui/widgets/containers.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_mesh.h"

namespace Widgets {
namespace {

Sprite SpriteNamed(std::string_view name) { return name.empty() ? Sprite() : Sprite::Named(name); }

// Wide slanted stripes in one gradient. They are cut from the same sheet, so no pixel is drawn twice.
class StripedWall final : public Graphic {
public:
    StripedWall(Color top, Color bottom) : top_(top), bottom_(bottom) {}

private:
    static constexpr float kStripe = 110.0f;
    static constexpr float kSlant = 0.6f;
    static constexpr float kContrast = 0.055f;

    void Build(std::vector<UiMesh>& meshes, float /*pixelsPerUnit*/) override {
        const Rect rect = Area().LocalRect();
        // How far a stripe's top is shifted to the right of its foot: 1152 for a wall 1920 high.
        const float lean = rect.Height() * kSlant;
        UiMesh& mesh = meshes.emplace_back();
        // Starts one lean to the left, so that the first stripe's top meets the upper left corner.
        // For a wall 1080 by 1920 from x = 0, feet run from -1152 to 1048 in steps of 110, which
        // makes 21 stripes.
        for (uint32_t i = 0; rect.min.x - lean + kStripe * i < rect.max.x; ++i) {
            const float left = rect.min.x - lean + kStripe * i;
            // Even stripes keep the plain gradient and odd ones are lighter by kContrast.
            const Color low = Palette::Lighter(bottom_, i % 2 * kContrast);
            const Color high = Palette::Lighter(top_, i % 2 * kContrast);
            mesh.vertices.insert(mesh.vertices.end(), {{{left, rect.min.y}, {}, low},
                                                       {{left + kStripe, rect.min.y}, {}, low},
                                                       {{left + kStripe + lean, rect.max.y}, {}, high},
                                                       {{left + lean, rect.max.y}, {}, high}});
            // Each stripe adds exactly four vertices, so stripe i owns 4i to 4i + 3. Clipping has
            // to wait until the loop is done, since it may change the vertices.
            mesh.JoinQuad(4 * i, 4 * i + 1, 4 * i + 2, 4 * i + 3);
        }
        // The slant makes stripes overhang both sides. Each clip takes a point on an edge and a
        // direction into the wall, and keeps that side.
        mesh.Clip({rect.min, {1.0f, 0.0f}});
        mesh.Clip({rect.max, {-1.0f, 0.0f}});
    }

    Color top_;
    Color bottom_;
};

}  // namespace

Widget Picture(Widget parent, std::string name, std::string_view sprite) {
    const Widget picture = Box(parent, std::move(name));
    Image& image = picture.Add<Image>(SpriteNamed(sprite), PictureFit::Contain);
    image.SetShape(Looks::Flat(kTransparent));
    // With no sprite there is no size to take, so the caller has to set one.
    return sprite.empty() ? picture : picture.Size(image.GetSprite().Size().x, image.GetSprite().Size().y);
}

Widget Icon(Widget parent, std::string_view sprite, float side) { return Picture(parent, "Icon", sprite).Size(side); }

Widget Avatar(Widget parent, std::string name, float side, std::string_view sprite) {
    const float radius = side * 0.22f;
    const float rim = side * 0.04f;
    const Widget avatar = Box(parent, std::move(name)).Size(side);
    // The radius shrinks by the inset, so that the picture's corner runs parallel to the frame's.
    // For a side of 164 the radius is 36.08 and the inset 6.56.
    const Widget window = Layer(avatar, "Window").Clip(radius - rim, rim);
    // Cover replaces Picture's Contain, so a photo that is not square leaves no gaps in the
    // window.
    Picture(window, "Picture", sprite).Fill().Get<Image>().SetFit(PictureFit::Cover);
    // As thick as rim and outline together: the dark outline is drawn over its outer part, and a
    // white band as wide as the rim is left. It also hides the picture's clipped edge.
    Layer(avatar, "Rim").Look(Looks::Frame(kWhite, Metrics::kOutline + rim, radius));
    Layer(avatar, "Outline").Look(Looks::Frame(Palette::kInk, Metrics::kOutline, radius));
    return avatar;
}

Widget Card(Widget parent, std::string name, Color color) {
    const Shape look = Looks::Card(color);
    const Widget card = Box(parent, std::move(name)).Look(look).Size(230.0f, 300.0f);
    // Leaves out the border and the lip, so that the glow and the bevel stay on the face of the
    // card.
    const Insets face{look.border, look.border + look.lip, look.border, look.border};
    const Shape bevel = Looks::Frame(kWhite.WithAlpha(0.4f), 5.0f, look.radius - look.border);
    // The size of 0 is a placeholder, as Fill stretches the halo over the face.
    Halo(card, 0.0f, kWhite.WithAlpha(0.6f)).Fill(face);
    Box(card, "Bevel").Look(bevel).Fill(face);
    return card;
}

Widget Halo(Widget parent, float side, Color color) {
    return Picture(parent, "Halo", "effects/glow").Size(side).At(Anchor::kCenter).Tint(color);
}

Widget Rays(Widget parent, float side, Color color) {
    return Picture(parent, "Rays", "effects/rays").Size(side).At(Anchor::kCenter).Tint(color).Idles(Idle::Spin);
}

Widget Backdrop(Widget parent, Color top, Color bottom) {
    const Widget wall = Layer(parent, "Backdrop");
    wall.Add<StripedWall>(top, bottom).opaque = true;
    wall.Self().SetSiblingIndex(0);
    return wall.Solid();
}

}  // namespace Widgets
