/*
 * Opens an overlay with a grid of a folder's newest pictures, or a notice if it has none. The
 * tiles are there at once as plain boxes that can be pressed, and Thumbnails fills them in from a
 * queue, one file at a time. The tiles and the cancel button share one answer function, which
 * closes the overlay and then calls onPicked.
 */
#include "services/gallery/picker.h"

#include <deque>
#include <future>

#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "engine/text/markup.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_label.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_label.h"
#include "services/gallery/pictures_folder.h"
#include "services/sheets/overlay.h"
#include "services/sheets/parts.h"
#include "services/sheets/sheet_button.h"

namespace services {
namespace {

using namespace engine;
namespace fs = std::filesystem;
using Answer = std::function<void(const std::optional<fs::path>&)>;

constexpr size_t kMostPictures = 90;
constexpr int kThumbnailPixels = 384;
constexpr size_t kColumns = 3;
constexpr float kTileSide = 324.0f;
constexpr float kTilePitch = 340.0f;
constexpr float kHeaderHeight = 200.0f;

// Fills the tiles in one by one. A photograph takes many frames to decode, so that is done on another thread.
class Thumbnails final : public Component {
public:
    void Queue(Image& tile, fs::path file) { waiting_.push_back({tile, std::move(file)}); }

private:
    struct Job {
        Handle<Image> tile;
        fs::path file;
    };

    // Runs on the other thread, so it is static and touches neither members nor the scene. Only
    // the reduced bitmap comes back, or nothing if the file cannot be loaded.
    static std::optional<Bitmap> Decode(const fs::path& file) {
        const std::optional<Bitmap> whole = Bitmap::Load(file);
        return whole ? std::optional(whole->FittedWithin(kThumbnailPixels)) : std::nullopt;
    }

    void OnFrame() override {
        if (waiting_.empty()) return;
        // The future is valid only from here until get, so one decode runs at a time. The async
        // policy is needed: a deferred task would never report ready below.
        if (!decoding_.valid()) decoding_ = std::async(std::launch::async, Decode, waiting_.front().file);
        // A wait of zero only asks for the state, so the frame is not held up.
        if (decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        std::optional<Bitmap> picture = decoding_.get();
        // The texture is made here, on the thread that runs the frames. A file that did not decode
        // gets the warning icon, and its tile can still be pressed.
        waiting_.front().tile->SetSprite(
            picture ? Sprite::FromTexture(Texture::FromBitmap(std::move(*picture), {.mipmaps = true}))
                    : Sprite::Named("icons/warning"));
        // The job stays in front until its result is used, since the front is what tells which
        // tile the result is for.
        waiting_.pop_front();
    }

    std::deque<Job> waiting_;
    // A future from std::async waits in its destructor, so no decode outlives this component.
    std::future<std::optional<Bitmap>> decoding_;
};

Object& AddScrollingPage(Object& content, float height) {
    Object& window = content.AddChild("Pictures");
    window.Add<Graphic>().catchesPointer = true;
    window.Add<Mask>().Area().Stretch({.top = kHeaderHeight});
    Object& page = window.AddChild("Page");
    UiRect::Of(page).Place(Anchor::kTop, {}, {kTilePitch * kColumns, height});
    window.Add<ScrollView>().content = UiRect::Of(page);
    return page;
}

void AddTiles(Object& content, const std::vector<fs::path>& files, const Answer& answer) {
    // Rounds up to whole rows: 7 files give 9 / 3 = 3 rows, a page 1020 high.
    Object& page = AddScrollingPage(content, kTilePitch * static_cast<float>((files.size() + kColumns - 1) / kColumns));
    Thumbnails& thumbnails = page.Add<Thumbnails>();
    for (size_t i = 0; i < files.size(); ++i) {
        // Tiles fill row by row, with half of the 16-unit gap before each: tile 4 is in column 1
        // of row 1, at 348 both across and down.
        const Vec2 corner = Vec2(i % kColumns, i / kColumns) * kTilePitch + (kTilePitch - kTileSide) / 2;
        Image& tile = AddBox(page, files[i].filename(), {Anchor::kTopLeft, {corner.x, -corner.y}, Vec2(kTileSide)},
                             {.top = kPaleButton});
        tile.SetFit(PictureFit::Cover);
        tile.catchesPointer = true;
        // The path is copied into the handler, because the list of files ends with OpenPicker.
        tile.Self().Add<SheetButton>([answer, file = files[i]] { answer(file); });
        thumbnails.Queue(tile, files[i]);
    }
}

void AddEmptyNotice(Object& content, const fs::path& folder) {
    AddPicture(content, "Icon", {Anchor::kCenter, {0, 260}, {260, 260}}, "icons/camera");
    TextLabel& notice = AddText(content, "Notice", {Anchor::kCenter, {0, -100}, {900, 400}}, {46, kQuietInk});
    // Escaped so that a folder name with markup characters in it is shown as it is.
    LocalizedLabel::Of(notice).SetTerm("Gallery/empty", {Markup::Escape(folder.string())});
}

}  // namespace

Overlay& OpenPicker(const fs::path& folder, Answer onPicked) {
    const BuildScope scope;
    Overlay& overlay = Overlay::Open("GalleryPicker", {.top = kWhite, .bottom = kPaper});
    const Answer answer = [&overlay, onPicked](const std::optional<fs::path>& file) {
        // Presses after the first find Close false, so onPicked is called no more than once.
        if (overlay.Close()) onPicked(file);
    };
    Object& content = overlay.Content();
    AddTerm(content, "Gallery/title", {Anchor::kTopLeft, {50, -50}, {660, 100}}, {64, kInk, TextAlign::Left});
    AddButton(content, "btn_Cancel", "Publisher/cancel", {Anchor::kTopRight, {-40, -40}, {300, 120}},
              {kPaleButton, kInk}, [answer] { answer(std::nullopt); });

    const std::vector<fs::path> files = NewestPictures(folder, kMostPictures);
    files.empty() ? AddEmptyNotice(content, folder) : AddTiles(content, files, answer);
    return overlay;
}

}  // namespace services
