/*
 * Decides for the computer whether it plays a ball and when it presses. Each Init call draws its
 * chances once, stores a press time and points InputAction at the matching wait, which OnFrame
 * then runs on every frame while _canInput holds. All presses go through DoInput, which disarms
 * both again. A serve takes two presses: a delayed toss, which arms the wait anew, and then the
 * hit.
 */
#include "match/input/ai_input.h"

#include "app/app.h"
#include "match/ball/ball.h"
#include "match/court/court_side.h"
#include "match/player/volley_character.h"
#include "match/referee/game_manager.h"
#include "match/timing/timing_feedback_manager.h"
#include "progression/leagues/difficulty_settings.h"

// Whether and when the computer presses. Times are game seconds.
namespace Volley {
namespace {

constexpr float kSpikeSpeed = 13.0f;
constexpr float kScriptedTiming = -0.1f;
constexpr float kLeastSetLead = 0.1f;
constexpr float kLeastLateMargin = 0.15f;
constexpr float kEarlyShare = 0.8f;     // of the mistimed presses, where a late one is possible
constexpr float kJustOutside = 0.01f;   // of the good window
constexpr float kEarliestPress = 1.5f;  // in good windows

constexpr Vec2 kBlockAfterSet{0.5f, 0.7f};
constexpr float kTiredAttackerDelay = 0.5f;
constexpr Vec2 kEarlyBlockTime{1.0f, 1.3f};
constexpr float kBlockRange = 2.0f;  // metres from the ball to the net

constexpr Vec2 kShortServeWait{0.0f, 1.5f};
constexpr Vec2 kLongServeWait{1.5f, 3.5f};
constexpr float kFirstServeWait = 1.0f;
constexpr float kTossAllowance = 0.1f;
constexpr Vec2 kHastyServe{0.185f, 0.25f};

bool Chance(float probability) { return Random::Game().Chance(probability); }

// Keyed by the ball that comes in, not by the stroke that answers it: a Receive is answered with a
// pass, a Pass with a smash. A Service gives 1, so its answer is always well timed.
float GoodTimingChance(const DifficultySettings& difficulty, LaunchType incoming) {
    switch (incoming) {
        case LaunchType::Receive: return difficulty.passGoodTimingProbability;
        case LaunchType::Pass: return difficulty.smashGoodTimingProbability;
        case LaunchType::Attack:
        case LaunchType::Smash: return difficulty.receiveGoodTimingProbability;
        case LaunchType::Block: return difficulty.successfulBlockCatchTimingProbability;
        case LaunchType::Service: break;
    }
    return 1.0f;
}

}  // namespace

const DifficultySettings& AIInput::Difficulty() { return GameManager::Instance()->GetDifficulty(); }

void AIInput::OnFrame() {
    if (_canInput && InputAction) (this->*InputAction)();
}

void AIInput::DoInput(bool aim) {
    ForceInput(aim ? CalculateAttackPosition() : Vec3(), !_tapInput);
    // Disarmed after the input has been sent, so a caller that wants another press has to arm it
    // after this call, as TossServe does.
    _canInput = false;
    InputAction = nullptr;
}

void AIInput::ResetState() {
    CharacterInput::ResetState();
    // A toss still waiting would otherwise fire after the reset.
    _serveWait.Stop();
}

void AIInput::SetScriptedInput(Vec3 input, Timing timing) {
    CharacterInput::SetScriptedInput(input, timing);
    _canInput = timing != Timing::Miss;
    // Negative means after the perfect moment, here by 0.1 s.
    _inputTiming = kScriptedTiming;
}

void AIInput::Init(VolleyCharacter& character, const LaunchPtr& launchData) {
    CharacterInput::Init(character, launchData);
    InputAction = &AIInput::AwaitTiming;
    _inputForce = Vec3();
    _decay = courtSide->ReceiveCount();
    // A script has already set _canInput and _inputTiming, and the draws below would overwrite
    // them.
    if (_scripted) return;
    _canInput = !LetsItGo();
    if (!_canInput) return;
    _inputTiming = DrawInputTiming();
    // Skips the chance to miss, and leaves _tapInput as the base Init set it.
    if (forcedGoodTiming) return;
    SetChance(CatchChance());
    _tapInput = !AttacksEarly();
}

// A fast spike is given up unless its own chance succeeds. A ball going out is left alone only by
// the improved AI, and only where the difficulty does not have it caught.
bool AIInput::LetsItGo() const {
    const bool fastSpike =
        _launchData->type == LaunchType::Smash && _spikeSettings.IsFastSpike(_launchData->timeToTarget);
    if (fastSpike && !Chance(Difficulty().GetFastSpikeReceiveChance(_decay))) return true;
    return _launchData->isOutOfBounds && !Difficulty().catchPlayerOob && App::Instance()->ImprovedAI;
}

// The result is the time left to the perfect moment at the press, so early is positive and late
// negative. With a window of 0.2 s, a good press falls between 0 and 0.2, an early one between
// 0.21 and 0.3, and a late one between -0.21 and -0.2. An incoming Receive has a lead of 0.1,
// which makes its good range 0.1 to 0.2 and its late range -0.3 to -0.21.
float AIInput::DrawInputTiming() const {
    const float window = TimingFeedbackManager::TimingWindow();
    const float lead = _launchData->type == LaunchType::Receive && !forcedGoodTiming ? kLeastSetLead : 0.0f;
    if (forcedGoodTiming || Chance(GoodTimingChance(Difficulty(), _launchData->type))) return Draw({lead, window});
    // A late press needs more than 0.15 s of late window, and even then only a fifth of the
    // mistimed presses are late.
    const bool late = TimingFeedbackManager::LateTimingWindowDuration() > kLeastLateMargin && !Chance(kEarlyShare);
    return Draw(late ? Vec2(-window - lead, -window - kJustOutside)
                     : Vec2(window + kJustOutside, kEarliestPress * window));
}

float AIInput::CatchChance() const {
    const DifficultySettings& difficulty = Difficulty();
    const LaunchData& flight = *_launchData;
    if (flight.type == LaunchType::Receive || flight.type == LaunchType::Pass) return difficulty.GetPassChance(_decay);
    if (flight.type == LaunchType::Service && flight.isPerfect) return difficulty.perfectServiceCatchChance;
    if (flight.type == LaunchType::Block) {
        // A ball that comes back off the own side's block is as easy as a pass.
        const bool ownBlock = flight.originPlayer->Side() == _character->Side();
        return ownBlock ? difficulty.GetPassChance(_decay) : difficulty.GetBlockReceiveChance(_decay);
    }
    // Left for attacks, smashes and services that are not perfect: judged by the speed at launch
    // and by how far the player stands from the landing point.
    return difficulty.GetReceiveChance(_decay, glm::length(flight.initialVelocity) > kSpikeSpeed,
                                       glm::distance(flight.endPosition, _character->Position()));
}

// True turns the press into a swipe, because Init then clears _tapInput. The two tired cases need
// different launch types, so the bonus is added once at most.
bool AIInput::AttacksEarly() const {
    if (!GameManager::EarlyAttackEnabled()) return false;
    const LaunchType type = _launchData->type;
    const bool tiredDefender = (type == LaunchType::Attack || type == LaunchType::Smash) && _character->Exhausted;
    const bool tiredPartner = type == LaunchType::Receive && _launchData->originPlayer->Exhausted;
    const float bonus = tiredDefender || tiredPartner ? Difficulty().earlyAttackProbabilityExhaustedBonus : 0.0f;
    return Chance(Difficulty().earlyAttackProbability + bonus);
}

void AIInput::AwaitTiming() {
    if (TimingFeedbackManager::GetRemainingTimeToGoodTiming() > _inputTiming) return;
    // The answer to a Pass is aimed even when it goes out as a tap.
    DoInput(!_tapInput || _launchData->type == LaunchType::Pass);
}

void AIInput::InitBlock(VolleyCharacter& character, const LaunchPtr& launchData) {
    CharacterInput::InitBlock(character, launchData);
    const DifficultySettings& difficulty = Difficulty();
    InputAction = &AIInput::CountDownToBlock;
    _elapsedTime = 0.0f;
    // Distance of the flight's midpoint from the net. Depths of 4 and 2 give 3, on either side of
    // it.
    const float depth = 0.5f * std::abs(launchData->startPosition.z + launchData->endPosition.z);
    _canInput =
        _blockCount < difficulty.maxBlockAttemptPerMatch && depth <= difficulty.maxOpponentDistanceFromNetToBlock;
    if (!_canInput) return;

    const float bonus =
        courtSide->Players()[0]->Exhausted ? difficulty.additionalProbabilityIfBackPlayerExhausted : 0.0f;
    _wellTimedBlock = Chance(difficulty.blockAttemptProbability + bonus);
    // With an optimal time of 0.8 s, a well-timed block comes 1.3 to 1.5 s after this call, or 1.8
    // to 2.0 s against a tired attacker. Otherwise a second draw decides between a jump at 1.0 to
    // 1.3 s and none at all.
    if (_wellTimedBlock) {
        const float delay = launchData->originPlayer->Exhausted ? kTiredAttackerDelay : 0.0f;
        _blockTime = launchData->optimalTimingTime + Draw(kBlockAfterSet) + delay;
    } else {
        SetChance(difficulty.earlyBlockAttemptProbability);
        _blockTime = Draw(kEarlyBlockTime);
    }
}

void AIInput::CountDownToBlock() {
    _elapsedTime += Time::Delta();
    if (_elapsedTime < _blockTime) return;
    // A well-timed block is dropped if the ball is not within 2 m of the net by then. An early one
    // goes ahead regardless.
    if (!_wellTimedBlock || std::abs(Ball::Instance()->Position().z) < kBlockRange) BlockAttempt();
    InputAction = nullptr;
}

void AIInput::BlockAttempt() {
    ++_blockCount;
    DoInput(false);
}

void AIInput::InitService(VolleyCharacter& character, float time, bool isFirstService) {
    CharacterInput::InitService(character, time, isFirstService);
    InputAction = nullptr;
    const float wait = Draw(Chance(Difficulty().randomLongWaitProbability) ? kLongServeWait : kShortServeWait);
    // For a time of 1.0 s, a perfect serve is hit 1.1 s after the toss and a hasty one after 0.85
    // to 0.915 s.
    _serviceTime = time + kTossAllowance - (Chance(Difficulty().perfectServiceProbability) ? 0.0f : Draw(kHastyServe));
    _serveWait.Stop();
    // The first serve waits at least a second, so a draw of 0.3 s becomes 1.0 s.
    _serveWait = After(Seconds(isFirstService ? std::max(wait, kFirstServeWait) : wait), [this] { TossServe(); });
}

void AIInput::TossServe() {
    _tapInput = true;
    DoInput(false);
    // DoInput has just disarmed the input, so the wait for the hit is armed here, with its clock
    // starting at the toss.
    _canInput = true;
    _elapsedTime = 0.0f;
    InputAction = &AIInput::CountDownToServe;
}

void AIInput::CountDownToServe() {
    _elapsedTime += Time::Delta();
    if (_elapsedTime < _serviceTime) return;
    _tapInput = false;
    DoInput(true);
}

}  // namespace Volley
