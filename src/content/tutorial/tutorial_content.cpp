/*
 * Builds what the tutorial shows: the welcome screen, the HUD of the guided match and the question
 * before a replay, and puts the TutorialManager on the object it is given. The HUD joins the
 * progress board, four gesture hints and the coach's pages. Screens and popups are stored in the
 * shared UI layers as they are made, and their parts in the fields of the screen or popup, through
 * which the tutorial's own classes reach them.
 */
#include "content/tutorial/tutorial_content.h"

#include "content/ui/screens/hud_screen.h"
#include "content/ui/widgets/menu_parts.h"
#include "engine/core/data_node.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_label.h"
#include "engine/ui/rehearsal.h"
#include "match/hud/gesture_hint.h"
#include "menus/tutorial/coach_display.h"
#include "menus/tutorial/popup_confirmation_tuto.h"
#include "menus/tutorial/screen_hud_tutorial.h"
#include "menus/tutorial/screen_start_tutorial.h"
#include "menus/tutorial/tutorial_manager.h"
#include "menus/tutorial/tutorial_step_progress.h"

using namespace Widgets;

namespace {

// Reads the file again on each call, so the manager and the HUD hold settings of their own with
// the same values. A change made to one while running doesn't show in the other.
TutorialSettings Lessons() { return TutorialSettings::Read(DataNode::LoadAsset("match/tutorial.json")); }

// A round picture beside the coach, for what a page is about.
Widget Vignette(Widget page) {
    Shape disc = Looks::Plate(Palette::kSky, Shape::kRound);
    disc.border = 10.0f;
    return Box(page, "Vignette")
        .Look(disc)
        .Size(400.0f)
        .At(Anchor::kBottomRight, {-50.0f, 760.0f})
        .Enters(Entrance::Pop, 0.2f);
}

// Returns the page and not the hand, so a caller who wants the GestureHint has to look for it
// among the children, as AddCoach does.
Widget GesturePage(Widget coach, const char* name, const char* speech, std::string_view gesture) {
    // The vignette is 400 wide, which leaves 200 from its middle to the rim, so a swipe of 150 has
    // room in it.
    constexpr float kRoomForASwipe = 150.0f;
    const Widget page = CoachPage(coach, name, "point", speech);
    GestureHand(Vignette(page), gesture).At(Anchor::kCenter, {-20.0f, 20.0f}).Get<GestureHint>().swipeLength =
        kRoomForASwipe;
    return page;
}

// Unlike a gesture page, it lets the caller choose the coach's pose. The white default leaves the
// sprite's colours as they are.
Widget PicturePage(Widget coach, const char* name, std::string_view pose, const char* speech, std::string_view sprite,
                   Color tint = kWhite) {
    const Widget page = CoachPage(coach, name, pose, speech);
    Icon(Vignette(page), sprite, 280.0f).Tint(tint).Idles(Idle::Pulse);
    return page;
}

CoachDisplay& AddCoach(Widget root) {
    const Widget view = Layer(root, "Coach").Look(Looks::Flat(Palette::kInk.WithAlpha(0.35f))).Solid();
    auto& coach = view.Add<CoachDisplay>();
    // The names of the pages repeat the names of the fields, so keep the two alike when adding
    // one.
    CoachInstructions& pages = coach._instructions;
    pages.passAndAttackInstructions = GesturePage(view, "passAndAttackInstructions", "Coach/passAndAttack", "Tap");
    // Asked for on this page alone; the dive page keeps the hint's own setting.
    pages.passAndAttackInstructions->GetInChildren<GestureHint>()->SetLoop(true);
    pages.diveInstructions = GesturePage(view, "diveInstructions", "Coach/dive", "Tap");
    pages.timingInstructions0 =
        PicturePage(view, "timingInstructions0", "thumbs_up", "Coach/ring", "tutorial/ring_wide");
    pages.timingInstructions = PicturePage(view, "timingInstructions", "point", "Coach/green", "tutorial/ring_green");
    pages.letPlayerAloneInstructions =
        PicturePage(view, "letPlayerAloneInstructions", "cheer", "Coach/alone", "icons/ball");
    pages.staminaInstructions1 =
        PicturePage(view, "staminaInstructions1", "thumbs_up", "Coach/stamina", "stats/stamina");
    // The one picture with a tint, to mark exhaustion as a danger.
    pages.staminaInstructions2 =
        PicturePage(view, "staminaInstructions2", "point", "Coach/exhausted", "effects/bolt", Palette::kDanger);
    pages.staminaInstructions3 = PicturePage(view, "staminaInstructions3", "cheer", "Coach/wearThemOut", "icons/flame");
    return coach;
}

// Serves as the recipe for one ball of the progress row and is handed over as a function, so it
// must set up everything on the root it gets.
TutorialUIBall& BuildProgressBall(Object& root) {
    constexpr float kSide = 96.0f;
    const Widget slot = Widget(root).Size(kSide);
    auto& ball = slot.Add<TutorialUIBall>();
    // 2.4 times 96 is about 230, so the glow reaches some 67 beyond the slot on either side.
    ball._glowIMG = Halo(slot, 2.4f * kSide, Palette::kAction);
    // The dull and the bright icon share the same place and size; both are handed to the ball as
    // its two states.
    ball._disabledIMG = Icon(slot, "icons/ball", kSide).Tint(Palette::kMutedInk.WithAlpha(0.7f));
    ball._enabledIMG = Icon(slot, "icons/ball", kSide);
    return ball;
}

void AddProgress(Screen_HUDTutorial& screen, Widget body) {
    const Widget board = Box(body, "progressSteps")
                             .Look(Looks::DarkPanel())
                             .Size(720.0f, 220.0f)
                             .At(Anchor::kTop, {0.0f, -Metrics::kGap});
    AddEntrance(Animated(board), board.Self(), Entrance::FromTop);
    // No text is given here; the screen keeps the localized label for the ruleset.
    screen.rulesetLocalize = LocalizedLabel::Of(
        Label(board, "txtProgressStepsRuleset").Size(660.0f, 70.0f).At(Anchor::kTop, {0.0f, -16.0f}).Get<TextLabel>());
    auto& progress = board.Add<TutorialStepProgress>();
    progress.slotsParent = Row(board, "slotsParent").At(Anchor::kBottom, {0.0f, 28.0f});
    // A name and a builder, not a finished ball. The balls are to go in slotsParent.
    progress.ballPrefab = {"Ball", BuildProgressBall};
    // Takes the screen's settings as they are now, which is why AddTutorialHud reads the lessons
    // before it calls this.
    progress.tutoSettings = screen.tutorialSettings;
    screen.progressSteps = progress;
}

void AddTutorialHud(const UiLayers& ui) {
    const auto [screen, body, root] = FullScreen<Screen_HUDTutorial>(ui.screens, "Screen_HUDTutorial");
    ui.gameScreens.screenHUDTutorial = screen;
    // Must stay ahead of AddProgress, which would otherwise pass on settings that haven't been
    // read.
    screen.tutorialSettings = Lessons();
    root.Add<Rehearsal>();
    AddProgress(screen, body);
    // The four hints share this parent, and the screen keeps it, so they can be shown or hidden
    // together.
    const Widget hints = Layer(body, "tutorial");
    screen.tutorial = hints;
    // Serving and attacking are shown as swipes, passing and diving as taps.
    screen.serviceTutorial = GestureHintView(hints, "serviceTutorial", "Swipe", "hint_swipe_to_serve");
    screen.passTutorial = GestureHintView(hints, "passTutorial", "Tap", "hint_tap");
    screen.attackTutorial = GestureHintView(hints, "attackTutorial", "Swipe", "hint_swipe_to_attack");
    screen.digTutorial = GestureHintView(hints, "digTutorial", "Tap", "hint_tap_to_dive");
    screen.coachDisplay = AddCoach(body);
    screen.btnHome = IconButton(body, "btnHome", "icons/home").At(Anchor::kTopLeft, {Metrics::kGap, -Metrics::kGap});
}

void AddWelcome(const UiLayers& ui) {
    const auto [screen, body, root] = FullScreen<Screen_StartTutorial>(ui.screens, "Screen_StartTutorial");
    ui.gameScreens.screenStartTutorial = screen;
    // The prompt below is a box and not a button, so the whole screen is there to take the tap.
    root.Solid();
    Picture(body, "Logo", "brand/logo")
        .Size(760.0f, 560.0f)
        .At(Anchor::kTop, {0.0f, -90.0f})
        .Enters(Entrance::Pop, 0.1f);
    const Widget prompt = Box(body, "Prompt").Look(Looks::Raised(Palette::kAction, 48.0f)).Size(700.0f, 170.0f);
    Label(prompt, "Text", "taptostart", Styles::kTitle).Fill({40.0f, 20.0f, 40.0f, 8.0f});
    prompt.At(Anchor::kBottom, {0.0f, 190.0f}).Idles(Idle::Pulse);
}

void AddReplayQuestion(const UiLayers& ui) {
    const auto [popup, body, root] = Dialog<PopupConfirmationTuto>(ui.popups, "PopupConfirmationTuto", "training");
    ui.gamePopups.popupConfirmationTuto = popup;
    const Widget well = Column(body, "Message").Look(Looks::Well()).Pad(44.0f);
    Icon(well, "avatars/coach", 220.0f).Enters(Entrance::Pop, 0.1f);
    Paragraph(well, "Question", "replaytraining");
    const Widget answers = Row(body, "Answers");
    // Both answers flex, so they share the width of the row.
    popup.btn_cancel = Button(answers, "btn_cancel", "no", Palette::kDanger).Flex();
    popup.btn_yes = Button(answers, "btn_yes", "yes", Palette::kConfirm).Flex();
}

}  // namespace

void AddTutorialManager(Object& object) {
    auto& manager = object.Add<TutorialManager>();
    manager.tutorialSettings = Lessons();
    // The manager owns the short tutorials through these pointers, in this order: the serve, then
    // the block.
    manager.shortTutorials.push_back(std::make_unique<ShortServiceTutorial>());
    manager.shortTutorials.push_back(std::make_unique<ShortBlockTutorial>());
}

void AddTutorialScreens(const UiLayers& ui) {
    AddWelcome(ui);
    AddTutorialHud(ui);
    AddReplayQuestion(ui);
}
