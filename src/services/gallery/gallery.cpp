/*
 * Opens the permission question and the picture picker, and keeps the overlay opened last in one
 * handle, which IsBusy reads. The player's answer is stored in Preferences as a number, and a
 * missing key means that no answer has been given. PickImage does not look at the permission, so
 * checking it first is up to the caller.
 */
#include "services/gallery/gallery.h"

#include "engine/core/run_static.h"
#include "engine/scene/template.h"
#include "engine/storage/preferences.h"
#include "services/gallery/picker.h"
#include "services/gallery/pictures_folder.h"
#include "services/sheets/overlay.h"
#include "services/sheets/parts.h"

namespace services::Gallery {
namespace {

using namespace engine;

constexpr const char* kAllowedKey = "Gallery_Allowed";

RunStatic<std::filesystem::path> folder(UserPicturesFolder);
// Nothing here clears this; IsBusy relies on the handle turning false when its overlay is gone.
Handle<Overlay> showing;

Overlay& OpenPermissionSheet() {
    constexpr Vec2 kButtonSize{450.0f, 136.0f};
    const BuildScope scope;
    Object& sheet = Overlay::OpenSheet("GalleryPermission", 760.0f);
    Overlay& overlay = Overlay::Around(sheet);
    const auto answerWith = [&overlay](bool allowed) {
        return [&overlay, allowed] {
            // The answer is stored as 1 or 0. A sheet that goes without either button leaves the
            // key as it was.
            if (overlay.Close()) Preferences::SetInt(kAllowedKey, allowed);
        };
    };
    AddSheetBadge(sheet, "icons/camera");
    AddTerm(sheet, "Gallery/permission", {Anchor::kTop, {0, -300}, {900, 210}}, {52});
    AddButton(sheet, "btn_Deny", "Gallery/deny", {Anchor::kBottomLeft, {70, 60}, kButtonSize}, {kPaleButton, kInk},
              answerWith(false));
    AddButton(sheet, "btn_Allow", "Gallery/allow", {Anchor::kBottomRight, {-70, 60}, kButtonSize}, {kBlue},
              answerWith(true));
    return overlay;
}

}  // namespace

std::string_view NameOf(Permission permission) {
    // Indexed by the enum's value, so the names must keep the order of Permission.
    constexpr std::array<std::string_view, 3> kNames = {"Denied", "Granted", "ShouldAsk"};
    return kNames[static_cast<size_t>(permission)];
}

Permission CheckPermission() {
    // Tested first, because a missing key must not be taken for a stored refusal.
    if (!Preferences::Has(kAllowedKey)) return Permission::ShouldAsk;
    return Preferences::GetInt(kAllowedKey) != 0 ? Permission::Granted : Permission::Denied;
}

void RequestPermission() { showing = OpenPermissionSheet(); }

bool IsBusy() { return static_cast<bool>(showing); }

void PickImage(std::function<void(const std::optional<std::filesystem::path>&)> onPicked) {
    // The folder is read at each call, so UseFolder takes effect from the next picker on.
    showing = OpenPicker(*folder, std::move(onPicked));
}

void UseFolder(const std::filesystem::path& chosen) { *folder = chosen; }

}  // namespace services::Gallery
