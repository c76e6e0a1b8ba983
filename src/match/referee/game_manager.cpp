/*
 * Answers flag and league questions in and out of a match, sets a match up, and controls the time
 * scale. The set-up runs in stages: OnCreate chooses the skins of the computer's players, the
 * first frame places the sides or hands over to the tutorial, and OnLevelStarted subscribes to the
 * ball and the sides, creates the teams and gives out the stats. The teams must exist before the
 * first serve, because serving and judging dereference them. An ordinary match then goes on to
 * ServeFirst, a tutorial to TutorialManager.
 */
#include "match/referee/game_manager.h"

#include "app/app.h"
#include "app/config/remote_config_loader.h"
#include "kit/camera/camera_manager.h"
#include "kit/save/save_manager.h"
#include "kit/sound/sound_manager.h"
#include "match/ball/ball.h"
#include "match/court/court_side.h"
#include "match/player/volley_character.h"
#include "menus/tutorial/tutorial_manager.h"
#include "progression/deck/deck_manager.h"
#include "progression/leagues/difficulty_settings.h"
#include "progression/leagues/league_info.h"
#include "progression/matchmaking/opponent_deck.h"
#include "services/publisher/analytics.h"

// The match's flags, its start, and its hold on time.
namespace VARNOKGameKit {
namespace {

constexpr float kMenuUpgradeMultiplier = 1.15f;
constexpr int kFirstLevelWithDressedOpponents = 4;
constexpr float kSpeedUpSeconds = 0.4f;

// Taking a pointer to member lets the flag be read from the current configuration at each call,
// and the configuration is not touched at all when there is no GameManager.
bool Flag(bool GameConfiguration::*flag, bool inMenus) {
    return GameManager::Instance() ? (*RemoteConfigLoader::GameConfiguration).*flag : inMenus;
}

void Dress(VolleyCharacter& player, const OpponentDeck& deck, int slot) {
    const auto* character = deck.GetDeckCard(CardClass::Character, slot);
    const auto* hat = deck.GetDeckCard(CardClass::Hat, slot);
    const auto* outfit = deck.GetDeckCard(CardClass::Outfit, slot);
    // All three cards are needed: a slot with a character and a hat but no outfit gets the whole
    // default skin, not a mixture.
    if (!character || !hat || !outfit) return player.SetDefaultSkin();
    player.InitSkin(character->ID, hat->Name, outfit->Name);
}

}  // namespace

GameManager::Team::Team(CourtSide& teamSide) : courtSide(teamSide), side(teamSide.Side()) {}

bool GameManager::StaminaEnabled() { return Flag(&GameConfiguration::staminaEnabled, true); }
bool GameManager::TimingEnabled() { return Flag(&GameConfiguration::timingEnabled, true); }
bool GameManager::BlockEnabled() { return Flag(&GameConfiguration::blockEnabled, false); }
bool GameManager::TimedServiceEnabled() { return Flag(&GameConfiguration::timedServiceEnabled, false); }
bool GameManager::EarlyAttackEnabled() { return Flag(&GameConfiguration::earlyAttackEnabled, false); }
bool GameManager::MetaEnabled() { return Flag(&GameConfiguration::metaEnabled, false); }

// The menus go by the league saved last; a match goes by the league selected for it, which can be
// a different one.
int GameManager::CurrentLeague() {
    if (!Instance()) return SaveManager::currentSave->lastLeagueNumber;
    return Instance()->gameInfos->currentLeagueSelected->SeasonNumber;
}

float GameManager::UpgradeMultiplier() {
    return Instance() ? Instance()->gameInfos->statUpgradeMultiplier : kMenuUpgradeMultiplier;
}

CourtSide& GameManager::TopSide() const { return *topSide; }
CourtSide& GameManager::BottomSide() const { return *bottomSide; }

// The guided first match is played without any matchmaking, and so against the defaults.
const DifficultySettings& GameManager::GetDifficulty() const {
    static const DifficultySettings defaults;
    const auto& chosen = gameInfos->opponentInfos.difficultySettings;
    return chosen ? *chosen : defaults;
}

void GameManager::OnCreate() {
    Singleton::OnCreate();
    InitSkins();
}

void GameManager::InitSkins() {
    const auto& deck = gameInfos->opponentInfos.opponentDeck;
    // The deck is tested first because Dress is handed a dereferenced one. At level 3 the
    // opponents keep the default skin; from level 4 they can wear the deck's.
    const bool dressed = deck && App::Instance()->MetaEnabled && !gameInfos->isTutorial &&
                         SaveManager::currentSave->currentLevel >= kFirstLevelWithDressedOpponents;
    for (int slot = 0; slot < kCharacterSlots; ++slot) {
        VolleyCharacter& player = *topSide->Players()[slot];
        dressed ? Dress(player, *deck, slot) : player.SetDefaultSkin();
    }
}

void GameManager::OnFirstFrame() {
    SoundManager& sound = *SoundManager::Instance();
    sound.cameraTransform = CameraManager::Instance()->mainCamera->Self();
    sound.StopMusic(false);
    sound.PlayAmbient();
    InitGame();
}

// Leaving in slow motion must not slow the menus.
void GameManager::OnDestroy() {
    // Only the registered instance resets the scale, so the end of a duplicate does not disturb a
    // running match. The test comes before the base class does its own clean-up.
    if (IsInstance()) Time::SetScale(1.0f);
    Singleton::OnDestroy();
}

void GameManager::InitGame() {
    topSide->isAI = true;
    // Nobody serves yet: the sides are only placed, and the serve waits for OnLevelStarted.
    if (!gameInfos->isTutorial) return ResetPositions();
    topSide->SetTutorial(true);
    TutorialManager::Instance()->InitGame();
}

void GameManager::OnLevelStarted() {
    Log::Info("On level started");
    IsGamePlaying = true;
    // These subscriptions last for the whole match and end in LeaveTheCourt, unlike the dead-ball
    // ones, which come and go with the serves.
    Ball::Instance()->OnLaunch.Subscribe(this, &GameManager::Ball_OnLaunched);
    for (const auto& side : {topSide, bottomSide}) {
        side->OnReceive.Subscribe(this, &GameManager::Side_OnReceive);
        side->OnPreparingToSmash.Subscribe(this, &GameManager::Side_OnPreparingToSmash);
    }
    // Both teams start at 0 points. attacker, defender and serviceTeam point into these optionals,
    // so they must not be emptied in mid-match.
    topTeam.emplace(*topSide);
    botTeam.emplace(*bottomSide);
    services::Analytics::GameStarted(std::to_string(SaveManager::currentSave->currentLevel),
                                     {{"league_number", CurrentLeague()}});
    InitStats();
    if (!gameInfos->isTutorial) return ServeFirst();
    // ServeFirst is skipped here, and Service(bool) would otherwise dereference a null
    // serviceTeam.
    serviceTeam = TopTeam();
    TutorialManager::Instance()->SetCurrentTutorialStep();
}

// A tutorial gives both sides the same empty stats. With the meta on, a slot reads the stats of
// its own deck slot; without it, the players of a side share one set.
void GameManager::InitStats() {
    const OpponentInfos& opponent = gameInfos->opponentInfos;
    for (int slot = 0; slot < kCharacterSlots; ++slot) {
        VolleyCharacter& human = *bottomSide->Players()[slot];
        VolleyCharacter& computer = *topSide->Players()[slot];
        if (gameInfos->isTutorial) {
            human.InitStats({});
            computer.InitStats({});
        } else if (MetaEnabled()) {
            ENSURE(opponent.opponentDeck, "a match needs its matchmaking");
            human.InitStats(DeckManager::Instance()->Stats.GetPlayerStats(slot));
            computer.InitStats(opponent.opponentDeck->Stats.GetPlayerStats(slot));
        } else {
            human.InitStats(gameInfos->playerStats);
            computer.InitStats(opponent.opponentStats);
        }
    }
}

void GameManager::ServeFirst() {
    ShortTutorial* lesson = TutorialManager::Instance()->TryGetShortTutorial(SaveManager::currentSave->currentLevel);
    // A lesson that initialises picks the server and switches the draw off: with playerService
    // set, topServesFirst becomes false and the bottom team serves. Without a lesson, or if Init
    // returns false, the existing settings stand.
    if (lesson && lesson->Init(*bottomSide, *topSide)) {
        randomServesFirst = false;
        topServesFirst = !lesson->playerService;
    }
    _firstService = true;
    // A draw of 0.7 gives the top team the serve; exactly 0.5 gives it to the bottom.
    if (randomServesFirst) topServesFirst = Random::Game().Value() > 0.5f;
    // This overload does not reposition anyone, as InitGame has already placed the sides.
    Service(topServesFirst ? *topTeam : *botTeam);
}

void GameManager::StopTime(float transitionDuration) {
    // A stop still under way is killed first, so that two of them never drive the scale together.
    _timeTween.Kill();
    _timeTween = Tween::TimeScale(this, 0.0f, transitionDuration).Ease(Ease::OutQuad);
}

void GameManager::ResumeTime() {
    // Must come before the scale is set, or a running stop would pull it back towards 0.
    _timeTween.Kill();
    Time::SetScale(1.0f);
}

void GameManager::SlowDown(float duration) {
    Time::SetScale(slowDownValue);
    // The wait is in real seconds because game seconds stretch with the scale: 0.4 of them at a
    // scale of 0.4 would last a full second.
    After(RealSeconds(duration), [this] { Tween::TimeScale(this, 1.0f, kSpeedUpSeconds).Ease(Ease::InQuad); });
}

}  // namespace VARNOKGameKit
