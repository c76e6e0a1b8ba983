/*
 * Shows the picture twice, dimmed across the stage and bright inside a round mask, and moves both
 * copies as one. CropView holds the centre of the crop in picture pixels and reads the zoom from
 * the slider. Dragging moves the centre, the wheel and the slider change the zoom, and Show then
 * clamps the centre and places the copies. The buttons close the overlay and pass on the cropped
 * square or nothing.
 */
#include "services/gallery/cropper.h"

#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/slider.h"
#include "services/sheets/overlay.h"
#include "services/sheets/parts.h"

namespace services {
namespace {

using namespace engine;

constexpr float kWindowSide = 860.0f;
constexpr float kMostZoom = 4.0f;
constexpr float kZoomForEachNotch = 0.2f;
constexpr Vec2 kWindowOffset{0.0f, 120.0f};
constexpr Color kNight = Color::Hex(0x0C1830);

// Keeps the window inside the picture, wherever that is dragged and however it is zoomed.
class CropView final : public UiElement, public DragListener, public WheelListener {
public:
    // picture_ is declared before size_ and center_, so it already holds the picture when they are
    // worked out from it.
    explicit CropView(Bitmap picture)
        : picture_(std::move(picture)), size_(picture_.Width(), picture_.Height()), center_(size_ / 2.0f) {}

    std::vector<Handle<UiRect>> copies;
    Handle<Slider> zoom;

    Bitmap Cropped() const {
        // A picture one pixel wide at zoom 4 would give a side of 0.25, which rounds to nothing,
        // hence the least of 1.
        const int side = std::max(1, RoundToInt(Side()));
        const Vec2 corner = center_ - Side() / 2;
        return picture_.Cropped(RoundToInt(corner.x), RoundToInt(corner.y), side, side);
    }

    void OnDrag(const PointerEvent& event) override {
        // Turns the drag into canvas units and then into picture pixels. For an 800-pixel shorter
        // side at zoom 1 a pixel is 1.075 units, so 43 units to the right move the centre 40
        // pixels left and the picture follows the pointer. The y is flipped because the centre
        // counts downwards.
        center_ -= Vec2(event.delta.x, -event.delta.y) / Canvas::ScaleFactor() / UnitsPerPixel();
        Show();
    }

    // Goes through the slider, so the knob and the picture share one value.
    void OnWheel(float steps) override { zoom->SetValue(zoom->Value() + steps * kZoomForEachNotch); }

private:
    void OnEnable() override {
        zoom->OnValueChanged.Resubscribe(this, &CropView::Show);
        Show();
    }

    // The window's width in picture pixels: a 1200 by 800 picture gives 800 at zoom 1 and 200 at
    // zoom 4.
    float Side() const { return std::min(size_.x, size_.y) / zoom->Value(); }
    float UnitsPerPixel() const { return kWindowSide / Side(); }

    void Show() {
        // For 1200 by 800 at zoom 1 the centre's x may run from 400 to 800, while y is held at
        // 400.
        center_ = glm::clamp(center_, Vec2(Side() / 2), size_ - Side() / 2);
        // The picture's middle lies this far from the window's: with the centre at x 400 of 1200
        // and 1.075 units to a pixel, 215 to the right.
        const Vec2 shift = (size_ / 2.0f - center_) * UnitsPerPixel();
        for (const Handle<UiRect>& copy : copies)
            copy->Place(Anchor::kCenter, {shift.x, -shift.y}, size_ * UnitsPerPixel());
    }

    Bitmap picture_;
    // In the picture's pixels, from its top left.
    Vec2 size_;
    Vec2 center_;
};

CropView& AddStage(Object& content, Bitmap picture) {
    // Must be made before the picture is moved into the CropView below; both copies share this
    // sprite.
    const Sprite sprite = Sprite::FromTexture(Texture::FromBitmap(picture, {.mipmaps = true}));
    Object& stage = content.AddChild("Stage");
    UiRect::Of(stage).Place(Anchor::kCenter, kWindowOffset, Vec2(Canvas::Size().x, 1160.0f));
    stage.Add<Graphic>().catchesPointer = true;
    stage.Add<Mask>();
    Image& surroundings = stage.AddChild("Surroundings").Add<Image>(sprite);
    surroundings.color = kWhite.Shaded(0.35f);

    Object& window = stage.AddChild("Window");
    UiRect::Of(window).SetSize(Vec2(kWindowSide));
    window.Add<Mask>().radius = Shape::kRound;
    CropView& view = stage.Add<CropView>(std::move(picture));
    view.copies = {surroundings.Area(), window.AddChild("Chosen").Add<Image>(sprite).Area()};
    AddBox(stage, "Rim", {Anchor::kCenter, {}, Vec2(kWindowSide + 10)},
           {.radius = Shape::kRound, .top = kTransparent, .border = 10, .borderColor = kWhite});
    return view;
}

Slider& AddZoom(Object& content) {
    // The transparent grip is 120 high and catches the pointer, so a finger need not hit the
    // 16-high track.
    Image& grip = AddBox(content, "Zoom", {Anchor::kBottom, {0, 270}, {760, 120}}, {.top = kTransparent});
    grip.catchesPointer = true;
    Object& track =
        AddBox(grip.Self(), "Track", {Anchor::kCenter, {}, {760, 16}}, {.radius = Shape::kRound, .top = kQuietInk})
            .Self();
    Slider& slider = grip.Self().Add<Slider>();
    grip.Self().Add<SliderGrip>();
    slider.fill = track.AddChild("Fill").Add<Image>(Shape{.radius = Shape::kRound}).Area();
    slider.fill->Stretch();
    slider.knob = AddBox(track, "Knob", {Anchor::kCenter, {}, {72, 72}}, {.radius = Shape::kRound}).Area();
    // At 1 the window just spans the picture's shorter side. A lower zoom would make it stick out
    // and cross the bounds of the clamp in Show.
    slider.SetRange(1.0f, kMostZoom);
    return slider;
}

}  // namespace

void CropToCircle(Bitmap picture, std::function<void(std::optional<Bitmap>)> onDone) {
    constexpr Vec2 kButtonSize{450.0f, 136.0f};
    const BuildScope scope;
    Overlay& overlay = Overlay::Open("ImageCropper", {.top = kNight});
    Object& content = overlay.Content();
    AddTerm(content, "Gallery/crop", {Anchor::kTop, {0, -70}, {940, 100}}, {58, kWhite});
    CropView& view = AddStage(content, std::move(picture));
    // OnEnable and Show read the zoom through this handle, so it must be set before the view is
    // enabled.
    view.zoom = AddZoom(content);

    const auto finish = [&overlay, &view, onDone](bool accepted) {
        return [&overlay, &view, onDone, accepted] {
            // Only a Close that returns true leads to an answer, which keeps it to one. The crop
            // is taken after Close, so the view must still exist when that returns.
            if (overlay.Close()) onDone(accepted ? std::optional(view.Cropped()) : std::nullopt);
        };
    };
    AddButton(content, "btn_Cancel", "Publisher/cancel", {Anchor::kBottom, {-245, 60}, kButtonSize},
              {kPaleButton, kInk}, finish(false));
    AddButton(content, "btn_Crop", "Publisher/done", {Anchor::kBottom, {245, 60}, kButtonSize}, {kGreen}, finish(true));
}

}  // namespace services
