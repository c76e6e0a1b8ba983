/*
 * Changes the player's name, picture and colour as a user would and checks what the save keeps.
 * The fixture starts a game at league 1 and points the gallery at a temporary folder, which tests
 * fill with generated photos before they open the picker. Names are typed into a field key by key.
 * One test restarts the game to see that the changes reached the disk, and another feeds in bad
 * files and refusals to see that the old picture stays.
 */
#include <fstream>

#include "engine/render/bitmap.h"
#include "kit/save/save_manager.h"
#include "menus/popups/popup_manager.h"
#include "menus/profile/player_name.h"
#include "playtest/league_start.h"
#include "services/gallery/gallery.h"
#include "support/play_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};

class ProfileTest : public PlayTest {
protected:
    ProfileTest() {
        playtest::StartAtLeague(Game(), 1);
        services::Gallery::UseFolder(pictures.Path());
        Play("until Screen_Start");
    }

    // Goes to the end of the field and deletes as many characters as the longest name can have,
    // which empties it whatever it held. Enter commits the text, and the short wait lets the
    // change arrive before the caller looks.
    void Retype(const std::string& field, const std::string& text) {
        Play("tap " + field + "\nkey End");
        for (int i = 0; i < kLongestPlayerName; ++i) Play("key Backspace");
        Play("type " + text + "\nkey Enter\nwait 0.1");
    }

    // Red, but for a green square at its right end.
    void AddPhoto(const std::string& name, int width, int height) const {
        Bitmap photo(width, height, kRed);
        // For a photo of 3000 by 1500 the green square covers x 1500 to 2999. A square photo comes
        // out wholly green, since the offset is then 0.
        photo.Paste(Bitmap(height, height, kGreen), width - height, 0);
        ASSERT_TRUE(photo.SavePng(pictures.Path() / name));
    }

    void OpenGallery() {
        Play("wait 0.6\ntap galleryButton");
        // The question appears only while permission has not been granted, so waiting for its
        // button on later visits would fail.
        if (services::Gallery::CheckPermission() != services::Gallery::Permission::Granted)
            Play("until btn_Allow\ntap btn_Allow");
        Play("until GalleryPicker");
    }

    static const GameSaveData& Saved() { return *SaveManager::currentSave; }

    TemporaryFolder pictures;
};

TEST_F(ProfileTest, ANameIsPlainTextCountedInCharacters) {
    // 名前 and Ёжи both take six bytes in UTF-8, but the first has two characters and is refused,
    // leaving "Tester", while the second has three and is kept. Markup and braces must be stored
    // and shown as typed, and the long name is cut to the limit.
    const std::pair<std::string, std::string> cases[] = {
        {"名前", "Tester"},
        {"Ёжи", "Ёжи"},
        {"<color=#FF0000>{0}", "<color=#FF0000>{0}"},
        {"éééééééééééééééééééééé", "éééééééééééééééééééé"},
    };
    for (const auto& [typed, kept] : cases) {
        Retype("txtInputFieldName", typed);
        EXPECT_EQ(Saved().playerName, kept);
        EXPECT_THAT(Listed("texts"), Contains(kept));
        EXPECT_THAT(Listed("text_faults"), IsEmpty());
    }
}

TEST_F(ProfileTest, TheNamePopupDoesNotCloseOnAShortName) {
    PopupManager::Instance()->DisplayPopup(PopupManager::Instance()->Popups().popupChangePseudo);
    Play("until PopupChangePseudo");
    Retype("txtName", "名前");
    EXPECT_NE(ErrorOf("tap PopupChangePseudo/closeButton"), "");
    // A tap near the top edge and the Escape key are other ways to dismiss a popup; neither may
    // get past the name check.
    Play("tap 0.5 0.03\nkey Escape\nwait 0.6");
    EXPECT_THAT(Listed("popups"), ElementsAre("PopupChangePseudo"));

    Retype("txtName", "Zoë");
    Play("tap PopupChangePseudo/closeButton");
    EXPECT_THAT(Listed("popups"), IsEmpty());
    EXPECT_EQ(Saved().playerName, "Zoë");
}

TEST_F(ProfileTest, NamePictureAndColourAreThereAfterARestart) {
    AddPhoto("beach.png", 3000, 1500);
    OpenGallery();
    // The swipe pulls the photo to the left, so that the square crop ends up on its green right
    // end.
    Play("tap beach.png\nuntil ImageCropper\nswipe 0.9 0.45 0.05 0.45 0.2\ntap btn_Crop\nwait 0.5");
    Play("tap btn_ColorSwitch\nuntil colorPanel\ntap btn_Pink");
    EXPECT_THAT(ErrorOf("tap btn_Pink"), HasSubstr("hidden"));
    Retype("txtInputFieldName", "Ace");

    // From here on the values come from a new game on the same data directory, so they must have
    // been written to disk.
    Quit();
    Play("until Screen_Start");
    EXPECT_EQ(Saved().playerName, "Ace");
    EXPECT_EQ(Saved().currentPlayerColor, ColorType::Pink);
    const Bitmap& picture = *Saved().playerProfilePictureTexture;
    EXPECT_EQ(picture.Width(), 512);
    EXPECT_EQ(picture.Height(), 512);
    // A pixel close to the left edge is green, so the crop holds no part of the red half.
    EXPECT_EQ(picture.At(4, 256), kGreen);
}

TEST_F(ProfileTest, ABadFileARefusalOrACancelLeavesTheOldPicture) {
    AddPhoto("good.png", 64, 64);
    Play("tap galleryButton\nuntil btn_Deny\ntap btn_Deny\nwait 1");
    EXPECT_THAT(ErrorOf("until GalleryPicker 0.5"), HasSubstr("does not exist"));
    OpenGallery();
    Play("tap good.png\nuntil ImageCropper\ntap btn_Crop");
    // Keeps the pointer, not a copy of the pixels. The last check then asks for the very same
    // texture, which an identical picture loaded again would not satisfy.
    const auto old = Saved().playerProfilePictureTexture;

    std::filesystem::copy(pictures.Path() / "good.png", pictures.Path() / "cut.png");
    // 60 bytes keep the PNG signature and header chunk, 33 bytes together, but cut the file off
    // soon after. It thus starts like a picture and fails in decoding, while notes.JPG is plain
    // text under a picture's extension.
    std::filesystem::resize_file(pictures.Path() / "cut.png", 60);
    std::ofstream(pictures.Path() / "notes.JPG") << "no picture";
    for (const std::string file : {"cut.png", "notes.JPG"}) {
        const Log::Capture log;
        OpenGallery();
        Play("tap " + file);
        EXPECT_THAT(log.warnings, Contains(HasSubstr("Couldn't load texture from")));
    }
    OpenGallery();
    Play("tap good.png\nuntil ImageCropper\nwait 0.3\ntap ImageCropper/btn_Cancel");
    EXPECT_TRUE(old && Saved().playerProfilePictureTexture == old);
}

}  // namespace
