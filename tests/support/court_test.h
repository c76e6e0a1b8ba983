/*
 * Sets up a match scene in which a test can throw the ball, move time on and count events. WalkOn
 * boots the game and loads the scenes, the accessors reach the players and ball through the game's
 * singletons, and RunUntil steps frames until a condition holds. The accessors are valid only
 * after WalkOn, which the constructor has already called.
 */
#pragma once

#include <deque>

#include "content/match/level_scene.h"
#include "content/scenes.h"
#include "content/sound/sound_content.h"
#include "content/tutorial/tutorial_content.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "match/ball/ball.h"
#include "match/court/court_side.h"
#include "match/player/volley_character.h"
#include "match/referee/game_manager.h"
#include "match/referee/level_manager.h"
#include "support/progression_test.h"

// The real teams and ball on a bare court. The level is never started, so nobody serves, defends or scores unless
// the test says so.
class CourtTest : public ProgressionTest {
protected:
    CourtTest() { WalkOn(); }

    // Boots anew, so a test can call it again with another configuration; references taken before
    // then must not be used.
    void WalkOn(std::string_view remoteConfig = "{}") {
        Boot(remoteConfig);
        // Cleared before the scenes load, so that they come up as an ordinary match.
        App::Instance()->GameInfo().isTutorial = false;
        DefineScenes();
        Scenes::Define("BareCourt", [] {
            content::AddSoundManager(Object::Create("Sound"));
            Object::Create("LevelManager").Add<LevelManager>();
            AddTutorialManager(Object::Create("Tutorials"));
            BuildCourtGeometry();
        });
        for (const char* scene : {"BareCourt", "UI", "Game"}) Scenes::LoadNow(scene);
        RunFrames(2);
        // Sets all five stats to zero, giving the tests the same starting point.
        for (VolleyCharacter* player : {&Front(), &Back(), &Opponent()}) SetStats(*player, {});
    }

    static CourtSide& Bottom() { return *GameManager::Instance()->bottomSide; }
    static CourtSide& Top() { return *GameManager::Instance()->topSide; }
    static VolleyCharacter& Front() { return *Bottom().Players()[0]; }
    static VolleyCharacter& Back() { return *Bottom().Players()[1]; }
    static VolleyCharacter& Opponent() { return *Top().Players()[0]; }
    static Ball& TheBall() { return *Ball::Instance(); }

    static void SetStats(VolleyCharacter& player, std::array<int, 5> stats) { player.InitStats(stats); }

    // An opponent's attack.
    static LaunchPtr Throw(Vec3 from, Vec3 to, float height, float gravityModifier = 1.0f) {
        // The ball is moved first, because Launch takes no starting point.
        TheBall().Self().SetPosition(from);
        return TheBall().Launch(Opponent(), Top(), to, height, LaunchType::Attack, 0.0f, gravityModifier);
    }

    // Returns the game seconds that it took, and fails the test after ten.
    template <class Condition>
    float RunUntil(Condition condition) {
        const double start = Time::Now();
        for (int frame = 0; !condition(); ++frame) {
            // The limit counts frames, not game time, so it still ends the wait when game time
            // stands still.
            if (frame * kFrame > 10.0f) throw std::runtime_error("the condition never held");
            RunFrames();
            Physics::ShowStepped();
        }
        return static_cast<float>(Time::Now() - start);
    }

    // How often the event is raised from now on.
    template <class... Args>
    const int& Count(Event<Args...>& event) {
        // A deque keeps references to its elements valid as it grows, which both the listener and
        // the caller rely on.
        int& count = counts_.emplace_back();
        event.Subscribe(&listener, [&count] { ++count; });
        return count;
    }

private:
    std::deque<int> counts_;
};
