/*
 * Builds the sheet on which the player turns analytics on or off. The setting lives in Privacy and
 * no copy is kept here: TrackColor and KnobX ask for it while the sheet is built, and again after
 * a press has changed it. A press takes effect at once, so the Done button has nothing to apply
 * and just closes the overlay.
 */
#include "services/publisher/views/privacy_sheet.h"

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tween.h"
#include "services/publisher/privacy.h"
#include "services/sheets/overlay.h"
#include "services/sheets/parts.h"
#include "services/sheets/sheet_button.h"

namespace services {
namespace {

using namespace engine;
using namespace engine::Anchor;

constexpr float kSheetHeight = 1180.0f;
// A 74 wide knob moved 34 from the centre reaches 71 of the track's half width of 80. That leaves
// 9 at the side, the same as above and below it in the 92 high track.
constexpr float kKnobTravel = 34.0f;
constexpr float kSwitchSeconds = 0.12f;

Color TrackColor() { return Privacy::AllowsAnalytics() ? kGreen : Color::Hex(0xA9B8CE); }

float KnobX() { return Privacy::AllowsAnalytics() ? kKnobTravel : -kKnobTravel; }

void AddAnalyticsSwitch(Object& sheet) {
    const Shape card{.radius = 36, .top = kWhite, .border = 3, .borderColor = kPaleButton};
    Image& row = AddBox(sheet, "btn_Analytics", {kBottom, {0, 250}, {940, 190}}, card);
    row.catchesPointer = true;
    AddTerm(row.Self(), "Publisher/privacy_analytics", {kTopLeft, {40, -24}, {660, 66}}, {46, kInk, TextAlign::Left});
    AddTerm(row.Self(), "Publisher/privacy_analytics_detail", {kBottomLeft, {40, 16}, {660, 86}},
            {32, kQuietInk, TextAlign::Left});

    Image& track = AddBox(row.Self(), "Track", {Anchor::kRight, {-40, 0}, {160, 92}}, {.radius = Shape::kRound});
    Image& knob = AddBox(track.Self(), "Knob", {kCenter, {KnobX(), 0}, {74, 74}}, {.radius = Shape::kRound});
    track.color = TrackColor();
    row.Self().Add<SheetButton>([&track, &knob] {
        // Must come before the tweens, since TrackColor and KnobX read the setting to find where
        // to end.
        Privacy::SetAllowsAnalytics(!Privacy::AllowsAnalytics());
        UiTween::Tint(track, TrackColor(), kSwitchSeconds).Unscaled();
        UiTween::MoveX(knob.Area(), KnobX(), kSwitchSeconds).Unscaled();
    });
}

}  // namespace

void OpenPrivacySheet() {
    const BuildScope scope;
    Object& sheet = Overlay::OpenSheet("PrivacySheet", kSheetHeight);
    AddSheetBadge(sheet, "icons/privacy");
    AddTerm(sheet, "Publisher/privacy_title", {kTop, {0, -290}, {940, 100}}, {68});
    AddTerm(sheet, "Publisher/privacy_body", {kTop, {0, -400}, {900, 300}}, {40, kQuietInk});
    AddAnalyticsSwitch(sheet);
    AddButton(sheet, "btn_Done", "Publisher/done", {kBottom, {0, 60}, {940, 136}}, {kBlue},
              [&overlay = Overlay::Around(sheet)] { overlay.Close(); });
}

}  // namespace services
