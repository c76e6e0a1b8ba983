/*
 * Places a side's two players, chooses who defends an incoming ball, and decides when the input
 * for that defence opens. Defend picks the active player, tells the listeners, and then opens the
 * input at once or through a delayed routine; StopDefending takes both the routine and the
 * subscriptions back. The active index, the pass count and the current launch set here are what
 * the touches work on afterwards, so ResetState has to run between rallies.
 */
#include "match/court/court_side.h"

#include "app/config/remote_config_loader.h"
#include "kit/camera/camera_manager.h"
#include "kit/feedback/haptic_manager.h"
#include "kit/save/save_manager.h"
#include "match/block/block.h"
#include "match/input/character_input.h"
#include "match/player/volley_character.h"
#include "match/serve/service.h"

// A side's places, its serve, its defence, and the end of a rally and of the match.
namespace Volley {
namespace {

constexpr float kHomeOffset = 1.5f;  // to the side, the two players opposite ways
constexpr int kFirstLevelWithLowConnection = 4;
constexpr float kHopelessSeconds = 100.0f;
constexpr Vec3 kBesideTheWinner{0.25f, 0.0f, 1.0f};

bool Heads() { return Random::Game().Value() > 0.5f; }

bool DrawsLowConnection() {
    // The chance comes last, so no random number is drawn while the remote switch is off or the
    // save is below the level.
    const GameConfiguration& remote = *RemoteConfigLoader::GameConfiguration;
    return remote.SimulatedOpponentConnection &&
           SaveManager::currentSave->currentLevel >= kFirstLevelWithLowConnection &&
           Random::Game().Chance(remote.LowConnectionChance);
}

}  // namespace

VolleyCharacter& CourtSide::ActivePlayer() const { return *_players[_activePlayerIndex]; }
CharacterInput& CourtSide::Input() const { return *_catchInput; }
Service& CourtSide::Service() const { return *service; }

VolleyCharacter& CourtSide::GetPartner(VolleyCharacter& character) const {
    // A character that is in neither slot gets the front player as its partner.
    return _players[0].Get() != &character ? *_players[0] : *_players[1];
}

void CourtSide::OnCreate() {
    for (const auto& player : _players) {
        player->SetSide(side);
        player->Block().OnBallBlock.Subscribe(this, &CourtSide::CounterBlock);
        player->Block().OnBallDeflected.Subscribe(this, &CourtSide::PartialBlock);
    }
}

void CourtSide::Serve(bool firstService) {
    // The last slot serves, which is the back player when two are playing.
    _activePlayerIndex = _playerCount - 1;
    service->Init(ActivePlayer(), *this, firstService, isAI && DrawsLowConnection() && !firstService);
}

void CourtSide::ResetPositions() { PlaceAtHome(Heads() ? kHomeOffset : -kHomeOffset); }

void CourtSide::ResetPositionsRandom() {
    const float offset = Draw(randomXPositionRange);
    PlaceAtHome(Heads() ? offset : -offset);
}

void CourtSide::PlaceAtHome(float backOffset) {
    // The two shifts are opposite, so an offset of 1.5 puts the players 3 farther apart along
    // kRight than their marks are, and a negative one swaps the directions.
    SetPositions(frontPosition->Position() - kRight * backOffset, backPosition->Position() + kRight * backOffset);
    ResetState();
}

// Hair and ribbons rest meanwhile, or they would whip across the court.
void CourtSide::SetPositions(Vec3 front, Vec3 back) {
    for (const auto& [player, place] : {std::pair(_players[0], front), std::pair(_players[1], back)}) {
        player->SetPhysicBonesState(false);
        player->Self().SetPosition(place);
        player->SetPosition(place);
        player->SetPhysicBonesState(true);
    }
}

void CourtSide::ResetState() {
    // Defend adds one before the ball is played, so the first defence of a rally brings this to 0,
    // the number of defences before it.
    _receiveCount = -1;
    for (const auto& player : _players) player->Reset();
    _activePlayerIndex = 0;
    _passCount = 0;
    // Focus follows the active index, so it comes after the index is back at the front player.
    ChangePlayerFocus();
}

void CourtSide::PlayersGoBackToTheirPositions() {
    for (const auto& player : _players) player->GoToDefendingPosition();
}

void CourtSide::Defend(const LaunchPtr& launchData) {
    _passCount = 0;
    // The choice comes before the event and the focus, since both use the active player.
    _activePlayerIndex = FastestPlayerTo(launchData->endPosition);
    ++_receiveCount;
    _currentLaunchData = launchData;
    OnPreparingToReceive.Raise(ActivePlayer(), launchData, Vec3());
    ChangePlayerFocus();

    _defenseRoutine.Stop();
    // A flight of 2 s with a window of 0.8 s opens the input after 1.2 s; one of 0.6 s gives -0.2
    // and opens it at once.
    const float wait = launchData->timeToTarget - PassSettings().maxInputWindowTime;
    if (_isTutorial || _isDigTutorial) {
        // This leaves Defend altogether, so a guided computer side does not run for the ball
        // either.
        if (isAI) return;
        Input().SetEnabled(true);
        Input().Init(ActivePlayer(), launchData);
        PauseBefore(*launchData, kPauseLead, &CourtSide::Tutorial_Receive);
    } else if (wait < 0.0f) {
        OpenDefenceInput(launchData);
    } else {
        _defenseRoutine = After(Seconds(wait), [this, launchData] { OpenDefenceInput(launchData); });
    }
    ActivePlayer().MoveToPosition(launchData->endPosition, true, launchData->timeToTarget, true);
    ActivePlayer().PrepareToReceive();
}

// Players in the air are passed over and a tie goes to the lower slot. If nobody qualifies, or all
// need kHopelessSeconds or more, the front player is still returned, so the result is a valid
// slot.
int CourtSide::FastestPlayerTo(Vec3 point) const {
    int fastest = 0;
    float bestTime = kHopelessSeconds;
    for (int slot = 0; slot < _playerCount; ++slot) {
        const float time = _players[slot]->GetTimeToTarget(point);
        if (_players[slot]->IsAirBorne() || time >= bestTime) continue;
        fastest = slot;
        bestTime = time;
    }
    return fastest;
}

void CourtSide::OpenDefenceInput(const LaunchPtr& launchData) {
    // A block is prepared with this same input, so its opportunity ends before the input is handed
    // to the defence.
    EndBlockOpportunity();
    Input().SetEnabled(true);
    Input().Init(ActivePlayer(), launchData);
    Input().OnInput.Resubscribe(this, &CourtSide::Input_Receive);
}

// The ball that was to be defended is not coming any more.
void CourtSide::StopDefending() {
    // Left running, the routine would later open the input for a ball that has been blocked or is
    // dead.
    _defenseRoutine.Stop();
    Input().OnInput.Unsubscribe(this, &CourtSide::Input_Receive);
    for (const auto& player : _players) ForgetTouches(*player);
}

void CourtSide::Idle() {
    for (const auto& player : _players) player->Idle();
    StopDefending();
    _tutorialPause.Stop();
    Input().ResetState();
}

void CourtSide::Win() {
    const int pose = Heads() ? 1 : 2;
    // On equal depth the back player counts as the nearer one.
    const bool frontIsNearer = _players[0]->Position().z < _players[1]->Position().z;
    VolleyCharacter& nearer = *_players[frontIsNearer ? 0 : 1];
    VolleyCharacter& other = GetPartner(nearer);
    const float towardsOther = nearer.Position().x < other.Position().x ? 1.0f : -1.0f;
    nearer.PlayVictory(pose);
    // The partner comes to stand a little to its own side and 1 farther along z: with the nearer
    // at (1, 0, -5) and the other at x = -2, it goes to (0.75, 0, -4). Poses are 1 and 2, so 3 -
    // pose is the one not taken.
    other.GoToTargetAndPlayVictory(nearer.Position() + kBesideTheWinner * Vec3(towardsOther, 1.0f, 1.0f), 3 - pose);
}

void CourtSide::Lose() {
    for (const auto& player : _players) player->PlayDefeat();
}

void CourtSide::Focus(float weight, bool instantaneous) const {
    if (!isAI) CameraManager::Instance()->SetPlayerWeight(0, weight, instantaneous);
}

void CourtSide::PlaySimpleHaptic() const {
    if (const auto haptics = HapticManager::Instance(); haptics && !isAI) haptics->PlaySimpleHaptic();
}

void CourtSide::PlaySuccessHaptic() const {
    if (const auto haptics = HapticManager::Instance(); haptics && !isAI) haptics->PlaySuccessHaptic();
}

}  // namespace Volley
