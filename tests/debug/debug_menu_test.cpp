/*
 * Drives the debug menu with scripted keys and taps, then reads the save, the listed texts and
 * scene objects to see what a control did. The fixture switches debug on before the game starts.
 * Start brings up the start screen of a league, Open goes to a page through F1, and Tap and Submit
 * work on the page that is open, so Start comes first and a page must be open before either of
 * them.
 */
#include "debug/cheatcode.h"
#include "debug/parabola_examples.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/physics.h"
#include "engine/text/localization.h"
#include "engine/ui/scroll_view.h"
#include "kit/camera/camera_manager.h"
#include "kit/save/save_manager.h"
#include "match/skins/character_colors_switchers.h"
#include "playtest/league_start.h"
#include "playtest/screen_probe.h"
#include "progression/deck/deck_manager.h"
#include "support/play_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class DebugMenuTest : public PlayTest {
protected:
    DebugMenuTest() { settings.debug = true; }

    void Start(int league = 1) {
        playtest::StartAtLeague(Game(), league);
        Play("until Screen_Start");
    }

    void Open(const std::string& page) { Play("key F1\nuntil DebugMenu\ntap btn_" + page); }

    // Scrolls to it first.
    void Tap(const std::string& name) {
        // The name must match something inside a ScrollView: at(0) throws on an empty result, and
        // the scroll view found among the parents is used without a check.
        const Object& widget = *playtest::FindObjects("DebugMenu/" + name).at(0);
        widget.GetInParents<ScrollView>()->CenterOn(widget);
        Play("wait 0.05\ntap DebugMenu/" + name);
    }

    void Submit(const std::string& input, const std::string& text) {
        Tap("txt_" + input);
        Play("key End");
        // Twelve backspaces from the end clear at most twelve characters. The start of a longer
        // text would stay in front of the new one.
        for (int i = 0; i < 12; ++i) Play("key Backspace");
        Play("type " + text);
        Tap("btn_" + input);
    }

    // Hands out the live save, so a write through it changes the running game. To compare before
    // and after, a test has to take a copy.
    static GameSaveData& Profile() { return *SaveManager::currentSave; }
};

TEST_F(DebugMenuTest, NoneOfItExistsInThePlayersBuild) {
    // The constructor has already switched debug on, so this must come before Start launches the
    // game.
    settings.debug = false;
    Start();
    Play("match start\nwait 1\nkey F1\nkey E\nwait 3");
    EXPECT_FALSE(Cheatcode::Instance());
    EXPECT_TRUE(playtest::FindObjects("DebugMenu").empty() && playtest::FindObjects("fpsDisplay").empty());
    // With debug on, E forces a win and leads away from the match. Still being on the HUD three
    // seconds later shows that the key did nothing.
    EXPECT_EQ(State()["screen"].As<std::string>(), "Screen_HUD");
}

TEST_F(DebugMenuTest, SpaceSendsTheDemoSphereAlongItsPathBesideTheMatch) {
    Start();
    Play("match start");
    const Vec3 end = Scenes::FindFirst<ParabolaExamples>()->m_endPoint->Position();
    // The demo can bring its own gravity, which must not leak into the match, so the value is kept
    // for the comparison at the end.
    const float gravity = Physics::Gravity().y;
    Play("key Space\nwait 0.2");
    const Object& sphere = *playtest::FindObjects("Sphere").at(0);
    float highest = 0.0f;
    // At most 150 steps of 0.02 seconds, or three seconds: a sphere that falls short then fails
    // the distance check instead of keeping the loop going.
    for (int frame = 0; frame < 150 && sphere.Position().z < end.z; ++frame) {
        Play("wait 0.02");
        highest = std::max(highest, sphere.Position().y);
    }
    EXPECT_LE(glm::distance(sphere.Position(), end), 0.6f);
    EXPECT_GT(highest, 4.0f);
    EXPECT_EQ(Physics::Gravity().y, gravity);
}

TEST_F(DebugMenuTest, TheProgressionPageUnlocksAndEquips) {
    Start();
    EXPECT_THAT(Listed("texts"), Contains("60 fps"));
    Play("tap btn_DebugMenu\nuntil DebugMenu\ntap btn_InMenu");
    Tap("btn_UnlockAllLeagues");
    EXPECT_EQ(std::pair(Profile().lastLeagueNumber, Profile().currentGolds), std::pair(8, 9000));
    Tap("btn_UnlockLeague1");
    // The gold is set, not added: it goes from 9000 at league 8 down to 1000 at league 1.
    EXPECT_EQ(std::pair(Profile().lastLeagueNumber, Profile().currentGolds), std::pair(1, 1000));
    Tap("btn_Collect50OfEveryCard");
    EXPECT_GE(DeckManager::Instance()->GetCardInstance("sol")->Save->Amount(), 50);

    const int levelsBefore = DeckManager::Instance()->GetTotalLevels();
    Submit("GetEquipmentFromLeague", "12");
    EXPECT_GT(DeckManager::Instance()->GetTotalLevels(), levelsBefore);
    // The capture starts after the valid input, so the one error it holds comes from the word that
    // is no number.
    const Log::Capture log;
    Submit("GetEquipmentFromLeague", "eight");
    EXPECT_THAT(log.errors, ElementsAre("Input string format is incorrect. Should be 'x'."));
}

TEST_F(DebugMenuTest, ASimulatedVictoryPaysHalfTheGoldAndKeepsToTheTrophyLimit) {
    Start(2);
    // At 195 of 200 the league has room for 5 more trophies. Two victories together may therefore
    // add just 5, to the league's progress and to the total alike.
    Profile().leaguesInternalProgression[2] = 195;
    const GameSaveData before = Profile();
    Open("ProgressionControls");
    Tap("btn_InMenu");
    Tap("btn_SimulateVictory");
    Tap("btn_SimulateVictory");
    EXPECT_EQ(Profile().currentLevel, before.currentLevel + 2);
    EXPECT_EQ(Profile().currentGolds, before.currentGolds + 300);
    EXPECT_EQ(Profile().currentTrophies, before.currentTrophies + 5);
    EXPECT_EQ(Profile().leaguesInternalProgression[2], 200);
    EXPECT_FALSE(Profile().TimerChests.empty());
}

TEST_F(DebugMenuTest, AMatchIsForcedOnceAtAnyMomentAndNeverFromTheMenu) {
    Start();
    // Both keys are pressed in the menu first, where there is no match to force. Any error they
    // cause shows up in the count at the end.
    Play("key E\nkey F\nbot average");
    int level = Profile().currentLevel;
    for (int moment = 0; moment < 16; ++moment) {
        const bool win = moment % 2 == 0;
        // The wait grows by 0.77 seconds a round, from 0.3 to 11.85, so the key falls at different
        // moments of a match. The E and F right behind it must not change the result or count
        // again.
        Play(fmt::format("match start\nwait {}\nkey {}\nkey E\nkey F", 0.3 + 0.77 * moment, win ? "E" : "F"));
        Play("until Screen_EndLevel\nwait 8");
        // Adds 1 on even rounds, which are forced wins, and 0 on odd ones, so the running level is
        // advanced and checked in one step.
        EXPECT_EQ(Profile().currentLevel, level += win) << moment;
    }
    EXPECT_EQ(State()["errors"].As<int>(), 0);
}

TEST_F(DebugMenuTest, NoShortcutActsWhileAFieldHasTheKeyboard) {
    Start();
    Play("match start");
    Open("ProgressionControls");
    Tap("btn_InMenu");
    // The tap gives the field the keyboard. After that E has to be plain typing, and F1 has to
    // leave the menu open, since the taps further down still need it.
    Tap("txt_GetEquipmentFromLeague");
    const int level = Profile().currentLevel;
    Play("key E\nkey F1\nwait 0.5");
    EXPECT_EQ(Profile().currentLevel, level);
    Tap("btn_InGame");
    Tap("btn_ForceWin");
    EXPECT_EQ(Profile().currentLevel, level + 1);
}

TEST_F(DebugMenuTest, TheCustomCameraTakesEffectOnlyOnceItIsChosen) {
    Start();
    Play("match start");
    Open("MarketingControls");
    Tap("btn_Camera");
    Tap("btn_CameraCustom");
    const VirtualCamera& camera = *CameraManager::Instance()->vCamServicePlayer;
    Submit("UpdateTheCustomPlayerServicePosition", "1 2.5 -9");
    EXPECT_THAT(Listed("texts"), Contains(HasSubstr("1 2.5 -9")));
    // Submitting a position just stores it. The camera moves there when btn_Custom is tapped.
    EXPECT_NE(camera.Self().Position(), Vec3(1, 2.5, -9));
    Tap("btn_Custom");
    EXPECT_EQ(camera.Self().Position(), Vec3(1, 2.5, -9));

    const Log::Capture log;
    // The first text has too few values; the other two have three, but z and nan are both refused
    // as floats, although many parsers accept nan as a number.
    for (const char* text : {"1 2", "1 2 z", "1 nan 3"}) Submit("UpdateTheCustomPlayerServicePosition", text);
    Submit("UpdateTheCustomMaximumDistance", "far");
    // A zero offset is valid input, as it adds no fifth error to the log. The check for a finite
    // position at the end makes sure that it does not turn the main camera's position into NaN or
    // infinity.
    Submit("UpdateTheCustomFollowOffset", "0 0 0");
    Play("wait 3");
    EXPECT_EQ(camera.Self().Position(), Vec3(0));
    EXPECT_THAT(log.errors,
                ElementsAre(HasSubstr("'x y z'"), HasSubstr("floats"), HasSubstr("floats"), HasSubstr("'x'")));
    EXPECT_TRUE(std::isfinite(glm::length(CameraManager::Instance()->vCamMain->Self().Position())));
}

TEST_F(DebugMenuTest, LanguageAndPantsChangeAtOnceAndAreRemembered) {
    Start();
    Open("MarketingControls");
    Tap("btn_Language");
    Tap("btn_ChineseTraditional");
    EXPECT_EQ(Localization::CurrentLanguage().code, "zh-Hant");
    Tap("btn_Colors");
    Tap("btn_RandomizeEveryColors");
    Tap("btn_PantOnPlayer2");
    EXPECT_TRUE(*InGameCharacterColorsSwitcher::Player2_Pant && *MenuCharactersColorSwitcher::Player2_Pant);

    Play("tap DebugMenu/btn_Close\nwait 0.5");
    Open("MarketingControls");
    Tap("btn_Colors");
    // The same button now switches the pant off, so the reopened menu must have picked up the
    // remembered state instead of starting from off.
    Tap("btn_PantOnPlayer2");
    EXPECT_FALSE(*InGameCharacterColorsSwitcher::Player2_Pant);
}

}  // namespace
