/*
 * Creates a canvas that covers the game, plays it in and, after Close, plays it out and destroys
 * it. Open builds the layers and the fade of the whole root; OpenSheet adds a panel to the content
 * and appends its slide to the same intro and outro. Around leads from any part back to the
 * component, which is how a button deep in a sheet gets to Close.
 */
#include "services/sheets/overlay.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/transition_player.h"
#include "services/sheets/parts.h"

namespace services {
namespace {

using namespace engine;

// Above every canvas of the game.
constexpr int kCanvasOrder = 200;
constexpr float kFadeSeconds = 0.18f;
constexpr float kSlideSeconds = 0.3f;
constexpr Color kDim = kInk.WithAlpha(0.6f);

// The sheet reaches this far below the safe area, to the screen's edge.
constexpr float kSheetOverhang = 200.0f;
constexpr Shape kSheetShape{.radius = 64.0f, .corners = Corners::Top, .top = kWhite, .bottom = kPaper};

}  // namespace

Overlay& Overlay::Open(const std::string& name, const Shape& backdrop) {
    Object& root = Object::Create(name);
    root.KeepAcrossLoads();
    root.Add<Canvas>(kCanvasOrder);
    Image& cover = root.AddChild("Backdrop").Add<Image>(backdrop);
    cover.Area().Stretch();
    cover.catchesPointer = true;
    // A see-through backdrop such as kDim, with its alpha of 0.6, must not count as opaque, as the
    // game still shows behind it.
    cover.opaque = backdrop.top.a == 1.0f;

    Overlay& overlay = root.Add<Overlay>();
    overlay.content_ = root.AddChild("Content");
    overlay.content_->Add<SafeArea>().Area().Stretch();
    overlay.transitions_ = root.Add<TransitionPlayer>();
    overlay.transitions_->intro = {{.target = root, .from = {.alpha = 0.0f}, .seconds = kFadeSeconds}};
    overlay.transitions_->outro = {{.target = root, .to = {.alpha = 0.0f}, .seconds = kFadeSeconds}};
    overlay.transitions_->playOnEnable = true;
    return overlay;
}

Object& Overlay::OpenSheet(const std::string& name, float height) {
    Overlay& overlay = Open(name, {.top = kDim});
    Object& sheet = overlay.Content().AddChild("Sheet");
    // Both anchors lie on the bottom edge, so the span has no height of its own; the negative top
    // inset raises it by the height.
    UiRect::Of(sheet).Span(Anchor::kBottomLeft, Anchor::kBottomRight, {.top = -height});
    sheet.AddChild("Paper").Add<Image>(kSheetShape).Area().Stretch({.bottom = -kSheetOverhang});

    const UiPose below{.shift = {0.0f, -height}};
    overlay.transitions_->intro.push_back(
        {.target = sheet, .from = below, .seconds = kSlideSeconds, .ease = Ease::OutCubic});
    overlay.transitions_->outro.push_back(
        {.target = sheet, .to = below, .seconds = kFadeSeconds, .ease = Ease::InQuad});
    return sheet;
}

Overlay& Overlay::Around(const Object& part) { return *part.GetInParents<Overlay>(); }

bool Overlay::Close() {
    // The flag is never reset, so a second call neither restarts the outro nor destroys the root
    // twice.
    if (std::exchange(closing_, true)) return false;
    transitions_->PlayOutro([this] { Self().Destroy(); });
    return true;
}

}  // namespace services
