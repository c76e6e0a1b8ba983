#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/sprite.h"
#include "kit/prelude.h"

namespace engine {
class Image;
}

namespace VARNOKGameKit {

class UIButton;

// Lets the player pick a picture from the gallery and crop it. One that cannot be read changes nothing.
class ProfilePictureSwitcher : public Component {
public:
    static inline Event<> OnPictureChanged;

    Handle<UIButton> galleryButton;
    Handle<Image> imgProfilePicture;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void GalleryButton_OnClick();
    void PickImage();
    void OnImagePicked(const std::optional<std::filesystem::path>& path);
    void OnImageCropped(Bitmap picture);

    bool permissionGranted = false;
};

// Shows the player's picture, and follows its changes.
class PlayerProfilePicture : public Component {
public:
    Handle<Image> profilePicture;
    Sprite defaultProfilePicture;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
};

}  // namespace VARNOKGameKit
