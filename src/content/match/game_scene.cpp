/*
 * Puts a match together in order of need: teams, landing marker, ball, camera, feedback and last
 * the referee, which is given both sides and the game info. Each step passes on the objects it
 * made, so a step can't move ahead of one whose result it takes.
 */
#include "content/match/game_scene.h"

#include "app/app.h"
#include "content/characters/athlete.h"
#include "content/debug/debug_tools.h"
#include "content/effects/effect_pools.h"
#include "content/match/ball_content.h"
#include "content/match/camera_content.h"
#include "content/match/feedback_content.h"
#include "content/match/side_content.h"
#include "engine/core/debug_mode.h"
#include "match/player/volley_character.h"
#include "match/referee/game_manager.h"

namespace {

AthletePair SkinsOf(const CourtSide& side) {
    return {side.Players()[0]->_characterSkin, side.Players()[1]->_characterSkin};
}

}  // namespace

void BuildGameScene() {
    AddParticleManager(Object::Create("ParticleManager"));
    CourtSide& bottom = BuildCourtSide(Side::Bottom);
    CourtSide& top = BuildCourtSide(Side::Top);
    AddTeamColors(Object::Create("TeamColors"), SkinsOf(bottom), SkinsOf(top));

    // Comes first because the ball keeps a handle to it and the camera frames it.
    TargetCircle& marker = BuildLandingMarker();
    const Ball& ball = BuildBall(marker);
    // The order is fixed by the camera's slots: two players, marker, ball.
    const CameraManager& camera =
        BuildMatchCamera({bottom.Players()[0]->Self(), bottom.Players()[1]->Self(), marker.Self(), ball.Self()});
    BuildMatchFeedback(*camera.SwipeTrail());

    auto& referee = Object::Create("GameManager").Add<GameManager>();
    referee.gameInfos = App::Instance()->GameInfo();
    referee.bottomSide = bottom;
    referee.topSide = top;
    if (DebugMode::IsOn()) AddFlightPathDemo();
}
