/*
 * Brings a picture from the gallery into the save and onto the avatars. A press on the gallery
 * button opens the picker, or asks for permission, in which case polling opens it once access is
 * granted. The picked file is loaded, fitted to a longest side, cropped to a circle, written to
 * storage and put into the current save. An event then makes the enabled avatars redraw from one
 * shared sprite.
 */
#include "menus/profile/profile_picture.h"

#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "engine/storage/save_store.h"
#include "engine/ui/image.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "services/gallery/cropper.h"
#include "services/gallery/gallery.h"

namespace VARNOKGameKit {
namespace {

using services::Gallery::Permission;

constexpr int kLongestSide = 1024;
constexpr double kPermissionPollSeconds = 0.3;

// Keeps the sprite together with the pixels it was made from, so that a new picture can be told
// from the uploaded one.
struct UploadedPicture {
    std::shared_ptr<const Bitmap> pixels;
    Sprite sprite;
};

RunStatic<UploadedPicture> uploaded;

// Empty without a picture. The profile read the picture's file as it loaded, and every avatar shares one texture.
const Sprite& StoredPicture() {
    const std::shared_ptr<const Bitmap>& pixels = SaveManager::currentSave->playerProfilePictureTexture;
    // This compares pointers, not contents. Each crop makes a new shared bitmap and so leads to
    // one upload, and later calls reuse the sprite.
    if (uploaded->pixels != pixels) {
        *uploaded = {pixels, pixels ? Sprite::FromTexture(Texture::FromBitmap(*pixels, {.mipmaps = true})) : Sprite()};
    }
    return uploaded->sprite;
}

bool IsGranted() { return services::Gallery::CheckPermission() == Permission::Granted; }

}  // namespace

void ProfilePictureSwitcher::OnCreate() {
    galleryButton->OnClick.Subscribe(this, &ProfilePictureSwitcher::GalleryButton_OnClick);
}

// Access that is already there must not open the picker unasked, and OnFrame opens it only while
// this flag is false.
void ProfilePictureSwitcher::OnFirstFrame() { permissionGranted = IsGranted(); }

// So that a request which is granted leads straight on to the picker.
void ProfilePictureSwitcher::OnFrame() {
    // True about once in 0.3 seconds. With frames of 0.02 seconds, a time of 0.61 leaves 0.01 and
    // is due, while 0.65 leaves 0.05 and is not.
    const bool due = Time::Delta() >= std::fmod(Time::Now(), kPermissionPollSeconds);
    if (!permissionGranted && due && IsGranted()) PickImage();
}

void ProfilePictureSwitcher::GalleryButton_OnClick() {
    if (services::Gallery::IsBusy()) return;
    const Permission permission = services::Gallery::CheckPermission();
    if (permission == Permission::Granted) {
        PickImage();
    } else {
        // Clearing the flag lets OnFrame poll for the answer to the request.
        permissionGranted = false;
        services::Gallery::RequestPermission();
    }
    Log::Info("Permission result: {}", services::Gallery::NameOf(permission));
}

void ProfilePictureSwitcher::PickImage() {
    // Set before the picker opens, or the polling would open it again.
    permissionGranted = true;
    services::Gallery::PickImage([self = Handle(*this)](const std::optional<std::filesystem::path>& path) {
        if (self) self->OnImagePicked(path);
    });
}

void ProfilePictureSwitcher::OnImagePicked(const std::optional<std::filesystem::path>& path) {
    Log::Info("Image path: {}", path.value_or("").string());
    if (!path) return;
    const std::optional<Bitmap> picture = Bitmap::Load(*path);
    if (!picture) return Log::Warning("Couldn't load texture from {}", path->string());
    services::CropToCircle(picture->FittedWithin(kLongestSide), [self = Handle(*this)](std::optional<Bitmap> cropped) {
        if (self && cropped) self->OnImageCropped(std::move(*cropped));
    });
}

void ProfilePictureSwitcher::OnImageCropped(Bitmap picture) {
    SaveStore::WriteImage(kProfilePictureFile, picture);
    // The bitmap is moved away here, so its file is written before this line. StoredPicture reads
    // the new pointer, so it is called after.
    SaveManager::currentSave->playerProfilePictureTexture = std::make_shared<Bitmap>(std::move(picture));
    imgProfilePicture->SetSprite(StoredPicture());
    OnPictureChanged.Raise();
    SaveManager::SaveGame();
}

void PlayerProfilePicture::OnEnable() {
    ProfilePictureSwitcher::OnPictureChanged.Subscribe(this, &PlayerProfilePicture::Show);
    // Catches up with a change made while this avatar was disabled and not subscribed.
    Show();
}

void PlayerProfilePicture::OnDisable() {
    ProfilePictureSwitcher::OnPictureChanged.Unsubscribe(this, &PlayerProfilePicture::Show);
}

void PlayerProfilePicture::Show() {
    profilePicture->SetSprite(StoredPicture() ? StoredPicture() : defaultProfilePicture);
}

}  // namespace VARNOKGameKit
