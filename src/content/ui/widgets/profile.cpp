/*
 * Builds the profile row, whose three parts change the player's picture, name and colour. Each
 * helper makes the widgets, adds the component that does the work, and hands it the images and
 * buttons by reference. Their order in ProfileBar is the order on screen, and the colour panel is
 * filled from the team colours when the row is built.
 */
#include "content/ui/widgets/profile.h"

#include "content/characters/athlete.h"
#include "content/ui/widgets.h"
#include "engine/ui/text_field.h"
#include "menus/profile/color_switch_panel.h"
#include "menus/profile/player_name.h"
#include "menus/profile/profile_picture.h"

namespace Widgets {
namespace {

// Indexed by the numeric value of a colour's type, so the order has to match that enum. A type
// beyond the six makes `at` throw.
constexpr std::array kColorNames = {"White", "Red", "Blue", "Black", "Pink", "Green"};

void AddPicturePicker(Widget bar) {
    const Widget avatar = PlayerAvatar(bar, 164.0f).Named("galleryButton");
    auto& switcher = avatar.Add<ProfilePictureSwitcher>();
    // The switcher and the avatar's PlayerProfilePicture share this one image.
    switcher.imgProfilePicture = avatar.Part("Picture");
    switcher.galleryButton = Tappable(avatar);
    const Widget mark = Box(avatar, "Mark").Look(Looks::Plate(Palette::kPlain, Shape::kRound)).Size(68.0f);
    Icon(mark.At(Anchor::kBottomRight, {14.0f, -12.0f}), "icons/camera", 44.0f).At(Anchor::kCenter, {0.0f, 3.0f});
}

void AddNameField(Widget bar) {
    const Widget field = TextBox(bar, "txtInputFieldName", "yourname").Height(Metrics::kTouchTarget).Flex();
    // The 96 on the right keeps long names clear of the pencil, which is 60 wide and set in by 26,
    // and so reaches 86.
    field.Part("Text").Fill({32.0f, 12.0f, 96.0f, 12.0f});
    Icon(field, "icons/pencil", 60.0f).At(Anchor::kRight, {-26.0f, 0.0f});
    field.Add<PlayerNameUpdater>().txtInputFieldName = field;
}

void AddSwatches(ColorSwitchPanel& picker, Widget owner) {
    const Widget panel = Panel(owner, "colorPanel", Looks::DarkPanel()).Size(456.0f, 326.0f);
    panel.At(Anchor::kTopRight, {0.0f, -150.0f}).Hidden();
    // The player is on the panel itself, so it pops in each time the panel is activated, apart
    // from the rest of the row.
    AddEntrance(Animated(panel), panel.Self(), Entrance::Pop);
    const Widget swatches =
        Tiles(panel, "Swatches", 3, Vec2(Metrics::kTouchTarget), Vec2(18.0f)).At(Anchor::kCenter, {0.0f, 5.0f});
    // Reads the picker's colours, so they must be set before this runs. Buttons are stored in the
    // order of that list, and each swatch carries its own type.
    for (const auto& [type, kit] : picker.characterColors.list) {
        const Widget swatch = Box(swatches, fmt::format("btn_{}", kColorNames.at(static_cast<size_t>(type))));
        swatch.Look(Looks::Raised(kit.color, Shape::kRound)).Add<ColorButton>().colorType = type;
        picker.colorSwitchButtons.push_back(Tappable(swatch));
    }
}

void AddColorPicker(Widget bar) {
    const Widget owner = Box(bar, "colorSwitchPanel").Size(128.0f);
    auto& picker = owner.Add<ColorSwitchPanel>();
    picker.characterColors = TeamColors();
    AddSwatches(picker, owner);

    const Widget button = IconButton(owner, "btn_ColorSwitch", "icons/shorts", Palette::kPanel);
    // The icon on the button is the image that the picker colours.
    picker.imgMainColor = button.Part("Icon");
    button.Get<UIButton>().OnClick.Subscribe(&picker, &ColorSwitchPanel::ToggleSwitch);
}

}  // namespace

Widget PlayerAvatar(Widget parent, float side) {
    const Widget avatar = Avatar(parent, "PlayerAvatar", side);
    auto& picture = avatar.Add<PlayerProfilePicture>();
    picture.profilePicture = avatar.Part("Picture");
    // Taken while the image still holds the sprite that Avatar gave it, so that there is a picture
    // to fall back on.
    picture.defaultProfilePicture = picture.profilePicture->GetSprite();
    return avatar;
}

Widget ProfileBar(Widget parent) {
    // The picture takes 164, the colour button 128 and two gaps 52, which leaves the name field
    // 676 of the 1020.
    const Widget bar = Box(parent, "Profile").Size(1020.0f, 170.0f).AsRow(26.0f);
    AddPicturePicker(bar);
    AddNameField(bar);
    AddColorPicker(bar);
    return bar;
}

}  // namespace Widgets
