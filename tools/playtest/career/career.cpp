/*
 * Plays through the game's menus by tapping the buttons that can be reached. Each Act waits a
 * moment, looks at the screen, checks for a standstill and then makes a move, with the guide
 * before popups and popups before the screen. Events of matches and chests raise a progress count,
 * and the time of its last change decides both when to step back and when to give up. Rallies are
 * not played here, only waited for.
 */
#include "playtest/career/career.h"

#include "engine/input/input_feed.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_pointer.h"
#include "engine/ui/ui_rect.h"
#include "kit/ui/game_screen.h"
#include "kit/ui/popup.h"
#include "match/referee/game_manager.h"
#include "match/referee/level_manager.h"
#include "menus/navigation/ui_manager.h"
#include "menus/tutorial/coach_display.h"
#include "menus/tutorial/screen_hud_tutorial.h"
#include "menus/tutorial/ui_tutorial_manager.h"
#include "playtest/career/way_back.h"
#include "playtest/profile_access.h"
#include "progression/chests/chest_events.h"
#include "progression/leagues/leagues_manager.h"

namespace playtest {
namespace {

constexpr double kSecondsBetweenLooks = 0.6;
constexpr double kPatience = 120.0;
constexpr double kPatienceInARally = 600.0;  // two spent teams can lob for minutes
constexpr int kMatchesInASitting = 3;
constexpr std::chrono::hours kBetweenSittings(5);

std::string ScreenName() {
    const Handle<UIManager> ui = UIManager::Instance();
    return ui && ui->CurrentScreen && ui->CurrentScreen->IsLive() ? ui->CurrentScreen->Self().name : "no screen";
}

// Needs a UIManager. IsInARally asks this only after ScreenName has found a screen through one.
bool CoachIsSpeaking() { return UIManager::Instance()->GameScreens().screenHUDTutorial->coachDisplay->IsLive(); }

bool IsInARally() {
    const std::string screen = ScreenName();
    const bool onCourt = screen == "Screen_HUD" || (screen == "Screen_HUDTutorial" && !CoachIsSpeaking());
    return onCourt && GameManager::Instance() && !LevelManager::Instance()->HasEnded();
}

// A tutorial page on which the coach speaks counts as a menu, and so does a match that has ended,
// so Choose gets to tap them away.
bool IsInTheMenus() { return UIManager::Instance() && !IsLoadingScreenUp() && !IsInARally(); }

}  // namespace

Career::Career(Driver& driver) : driver_(driver), progressTime_(Time::RealNow()) {
    const auto finish = [this](bool won) {
        ++matches_;
        ++progress_;
        wins_ += won;
        hasTrained_ = false;
        // Matches 3, 6, 9 and so on end a sitting, and the clock then jumps five hours ahead.
        if (matches_ % kMatchesInASitting == 0) driver_.SkipTime(kBetweenSittings);
    };
    LevelManager::OnLevelCompleted.Subscribe(this, [finish] { finish(true); });
    LevelManager::OnLevelFailed.Subscribe(this, [finish] { finish(false); });
    GameManager::OnGameNextStep.Subscribe(this, [this] { ++progress_; });
    ChestEvents::OnChestOpened.Subscribe(this, [this] { ++progress_; });
}

void Career::Act() {
    Look();
    CheckProgress();
    // Stepping back is tried only when lost. If there was nothing to step back from, the turn goes
    // on to Choose as usual.
    if (!IsInTheMenus() || (IsLost() && TakeAStepBack(driver_))) return;
    Choose();
}

void Career::Look() {
    driver_.Wait(kSecondsBetweenLooks);
    // Emptied outside the menus, so that no tap can use a button from an earlier look.
    buttons_ = IsInTheMenus() ? ReachableButtons() : std::vector<ReachableButton>();
}

// Only for a few seconds at a time, so that the way forward gets its turn again.
bool Career::IsLost() const {
    constexpr double kSecondsUntilLost = 40.0;
    constexpr double kSecondsOfGoingBack = 4.0;
    const double stuck = Time::RealNow() - progressTime_;
    // True from 40 to 44 seconds after the last progress and again from 80 to 84: 81 leaves a
    // remainder of 1, while 45 leaves 5. In the menus both spells come before the 120 seconds at
    // which CheckProgress gives up.
    return stuck > kSecondsUntilLost && std::fmod(stuck, kSecondsUntilLost) < kSecondsOfGoingBack;
}

// A lesson of the guided match has no serves to count, but its pages are progress too.
void Career::CheckProgress() {
    // Compares the count seen last time with the present one and remembers the new one in the same
    // step.
    if (std::exchange(seenProgress_, progress_) != progress_) progressTime_ = Time::RealNow();
    const double patience = UIManager::Instance() && IsInARally() ? kPatienceInARally : kPatience;
    if (Time::RealNow() - progressTime_ > patience) throw Failure("no progress on " + ScreenName());
}

void Career::Choose() {
    if (FollowGuide() || AnswerPopup()) return;
    // A copy from before any tap, so the tests below still speak of the screen on which the turn
    // began.
    const std::string screen = ScreenName();
    if (screen == "Screen_HUDTutorial") ++progress_;
    if (screen.ends_with("Tutorial")) return TapAnywhere();
    if (screen == "Screen_Leagues") return EnterLeague();
    if (screen == "Screen_EndLevel") Tap("btn_Continue");
    if (screen == "Screen_Collection") Tap("cardSelectBackBtn") || Tap("tabMain/tabButton");
    // An errand comes before the next match. Each step is tried only if the one before it did
    // nothing.
    if (screen == "Screen_Start") RunErrand() || Tap("btn_Start") || Tap("btn_StartControl");
}

// Between its steps the guide is waited for, unless a popup has come in its way.
bool Career::FollowGuide() {
    const UITutorialManager& guide = *UITutorialManager::Instance();
    // Returning true ends the turn. That happens while the pointer is disabled; once it is
    // enabled, popups and the screen get their chance.
    if (!guide.LiftedButton()) return !UiPointer::IsEnabled();
    if (!buttons_.empty()) driver_.Tap(buttons_.front().point);
    return true;
}

bool Career::AnswerPopup() {
    const auto popups = Scenes::FindAll<Popup>();
    const auto shown =
        std::ranges::find_if(popups, [](const auto& popup) { return popup->IsDisplayed() && popup->IsLive(); });
    if (shown == popups.end()) return false;
    if ((*shown)->Self().name == "PopupChangePseudo") EnterName();
    // Opening and buying come before closing, so that a popup's offer is taken up when its button
    // can be reached. The middle of the screen is the last resort.
    if (!Tap("btn_open") && !Tap("btn_buy") && !Tap("closeButton")) TapAnywhere();
    return true;
}

void Career::EnterName() {
    if (!Tap("txtName")) return;
    InputFeed::Type("Robin");
    // Lets the game take in the typed name before AnswerPopup goes on to close the popup.
    driver_.Wait(kSecondsBetweenLooks);
}

// The highest that it can enter for gold or for a video. The first is free to those who cannot pay.
void Career::EnterLeague() {
    for (int league = Profile().lastLeagueNumber; league >= 0; --league) {
        const bool canPay = Profile().currentGolds >= LeaguesManager::GetCost(league);
        // The plain start button is tried first, then the one for gold or, when the gold falls
        // short, the one for a video.
        for (const char* way : {"btn_Start", canPay ? "btn_paidStart" : "_rvButton"}) {
            const std::string name = fmt::format("League{}/{}", league, way);
            const std::vector<Handle<Object>> found = FindObjects(name);
            if (found.empty() || !found.front()->IsActiveInHierarchy()) continue;
            // The button is active but was not reachable at the last look, as when the list is
            // scrolled away from it. Dragging brings it closer, and a later turn can tap it.
            if (!Tap(name)) DragTowardTheMiddle(*found.front());
            return;
        }
    }
}

void Career::DragTowardTheMiddle(const Object& object) {
    constexpr double kDragSeconds = 1.0;
    const Vec2 middle = driver_.PointAt({0.5f, 0.5f});
    // Limits the start of the swipe to 0.8 of the way to the side edges and 0.6 of the way to the
    // top and bottom. With the middle at (500, 1000), an object 900 to the right is dragged from x
    // = 900 to 500, so a distant one takes several turns.
    const Vec2 reach(0.8f * middle.x, 0.6f * middle.y);
    const Vec2 offset = object.Get<UiRect>()->WorldRect().Center() - middle;
    driver_.Swipe(middle + glm::clamp(offset, -reach, reach), middle, kDragSeconds);
}

// Several objects may share a name, and the first that was reachable at the last look is tapped.
// False means that nothing was tapped, which lets callers chain alternatives with ||.
bool Career::Tap(std::string_view name) {
    for (const Handle<Object>& object : FindObjects(name)) {
        const auto button = std::ranges::find(buttons_, object, &ReachableButton::object);
        if (button == buttons_.end()) continue;
        driver_.Tap(button->point);
        return true;
    }
    return false;
}

void Career::TapAnywhere() { driver_.Tap(driver_.PointAt({0.5f, 0.5f})); }

}  // namespace playtest
