/*
 * Plays the bottom side of a match through a Finger. Events of the match set a plan: a pass or an
 * attack when a ball comes to its side, a block when an opponent jumps. Before each frame Think
 * looks at the state of the game and answers a pause, follows the timing ring while the ball
 * flies, or serves; while a gesture is under way it decides nothing new. Errors of time and aim
 * are drawn at random, as wide as the skill's traits say.
 */
#include "playtest/match/bot.h"

#include "match/ball/ball.h"
#include "match/block/block.h"
#include "match/court/court.h"
#include "match/court/court_side.h"
#include "match/input/player_input.h"
#include "match/player/volley_character.h"
#include "match/referee/game_manager.h"
#include "match/referee/level_manager.h"
#include "match/serve/service.h"
#include "match/timing/timing_circle.h"
#include "match/timing/timing_feedback_manager.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

constexpr float kSecondsBeforeServing = 0.8f;
constexpr float kSecondsBeforeTryingAToss = 2.5f;  // when its swipe has not served
constexpr float kSecondsToReadAHint = 0.4f;
constexpr float kBlockLead = 0.15f;  // before the attacker's best moment
constexpr float kSafeMargin = 0.5f;  // metres inside the lines
constexpr float kClearlyOut = 0.4f;
constexpr float kLeastSwipe = 0.09f;  // of the screen's width
constexpr Vec2 kBlockSwipe{0.0f, 0.25f};

constexpr float Seconds(int frames) { return static_cast<float>(frames) * Driver::kFrameSeconds; }

}  // namespace

Bot::Bot(Skill skill, Random& chance) : chance_(chance) {
    constexpr Traits kNovice{0.25f, 0.8f, 1, 0.0f, false, false};
    constexpr Traits kAverage{0.13f, 0.5f, 2, 0.4f, true, false};
    constexpr Traits kExpert{0.05f, 0.25f, 5, 0.6f, true, true};
    ENSURE(skill != Skill::Idle, "an idle player needs no bot");
    traits_ = std::array{kNovice, kAverage, kExpert}[static_cast<int>(skill) - 1];
}

void Bot::Think() {
    const Handle<GameManager> referee = GameManager::Instance();
    if (referee && referee != referee_) Join(*referee);
    if (referee && referee->IsGamePlaying && !LevelManager::Instance()->HasEnded() && !finger_.IsBusy()) {
        // Counted in frames of fixed length, because game time stands still while the scale is 0.
        pausedSeconds_ = Time::Scale() == 0.0f ? pausedSeconds_ + Driver::kFrameSeconds : 0.0f;
        if (pausedSeconds_ > 0.0f) {
            AnswerPause();
        } else if (Ball::Instance()->IsFlying()) {
            FollowRing();
        } else {
            Serve();
        }
    }
    // Called even when nothing was decided, so that a gesture under way gets to its release. One
    // begun in this frame makes its press at once.
    finger_.Advance();
}

void Bot::Join(GameManager& referee) {
    referee_ = referee;
    plan_.reset();
    referee.bottomSide->OnPreparingToReceive.Subscribe(
        this, [this](VolleyCharacter& player, LaunchPtr flight, Vec3) { OnBallComing(player, flight); });
    referee.topSide->OnPreparingToReceive.Subscribe(this, [this] { plan_.reset(); });
    referee.topSide->OnPreparingToSmash.Subscribe(this, &Bot::OnOpponentJumps);
    // This event belongs to the class and not to one match, so without this the subscription from
    // the match before would double up.
    GameManager::OnGameNextStep.UnsubscribeAll(this);
    GameManager::OnGameNextStep.Subscribe(this, [this] { plan_.reset(); });
}

void Bot::OnBallComing(VolleyCharacter& /*player*/, LaunchPtr flight) {
    const bool theirs = flight->originSide == referee_->topSide;
    // Only an opponent's ball is left alone: one that the bot's own side touched last has to be
    // played even when it is going out.
    const bool leftAlone =
        traits_.leavesOutBalls && theirs && !Court::Instance()->IsInCourtBounds(flight->endPosition, kClearlyOut);
    plan_.reset();
    if (!leftAlone) plan_ = {flight->type == LaunchType::Pass ? Move::Attack : Move::Pass, DrawLateness()};
}

void Bot::OnOpponentJumps() {
    const bool atTheNet = referee_->bottomSide->Players()[0]->Block().IsOpportunityOpen();
    // A lateness drawn as 0.05 becomes -0.10, which times the swipe for a tenth of a second before
    // the best moment. It replaces the plan that was there.
    if (atTheNet && chance_.Chance(traits_.blockChance)) plan_ = {Move::Block, DrawLateness() - kBlockLead};
}

void Bot::FollowRing() {
    heldSeconds_ = 0.0f;
    const TimingCircle& ring = *TimingFeedbackManager::Instance()->timingCircle;
    if (!plan_ || plan_->made || !ring.IsDrawing()) return;
    const float gesture = Seconds(plan_->move == Move::Pass ? Finger::kTapFrames : Finger::kSwipeFrames);
    // The gesture starts early enough to end at the planned moment. For a swipe of 6 frames with a
    // lateness of 0, that is when 6.5 frames or fewer remain; the half rounds to the nearest
    // frame.
    if (ring.TimingDifference() + plan_->lateness > gesture + 0.5f * Driver::kFrameSeconds) return;
    plan_->made = true;
    Make(plan_->move);
}

// A tutorial has stopped time, and shows the gesture that it wants.
void Bot::AnswerPause() {
    if (pausedSeconds_ < kSecondsToReadAHint) return;
    // If time is still stopped after this gesture, another 0.4 s go by before the next try.
    pausedSeconds_ = 0.0f;
    swingAt_.reset();
    Make(plan_ ? plan_->move : Move::Attack);
    // Without this, FollowRing could make the same move again once time runs on.
    if (plan_) plan_->made = true;
}

void Bot::Make(Move move) {
    switch (move) {
        case Move::Pass: return finger_.Tap();
        case Move::Attack: return SwipeAt(ChooseSpot(), referee_->bottomSide->passSettings.SpikeMinZ());
        case Move::Block: return finger_.Swipe(kBlockSwipe);
    }
}

void Bot::Serve() {
    const ServiceSettings& settings = referee_->bottomSide->Service().Settings();
    // A ball held for the serve hangs under the side. Once it has left, only a swing planned along
    // with the toss remains to be made.
    if (!Ball::Instance()->Self().IsUnder(referee_->bottomSide->Self())) {
        heldSeconds_ = 0.0f;
        tossSeconds_ += Time::Delta();
        // A swipe is released 5 frames after its press, and the press comes in this same frame, so
        // it starts 5 frames before the swing is due.
        if (!swingAt_ || tossSeconds_ + Seconds(Finger::kSwipeFrames - 1) < *swingAt_) return;
        swingAt_.reset();
        return SwipeAt(ChooseSpot(), settings.ServiceMinZ());
    }
    const float before = std::exchange(heldSeconds_, heldSeconds_ + Time::Delta());
    // True only in the frame that crosses the mark: going from 0.79 to 0.81 passes 0.8, going on
    // from 0.81 does not.
    const auto passes = [&](float seconds) { return before < seconds && heldSeconds_ >= seconds; };
    tossSeconds_ = 0.0f;
    if (passes(kSecondsBeforeServing) && !traits_.tossesServes) return SwipeAt(ChooseSpot(), settings.ServiceMinZ());
    if (!passes(kSecondsBeforeServing) && !passes(kSecondsBeforeTryingAToss)) return;
    // Going back to 0.8 lets the wait reach 2.5 again after 1.7 s, so a toss that did not take is
    // tried again.
    if (heldSeconds_ >= kSecondsBeforeTryingAToss) heldSeconds_ = kSecondsBeforeServing;
    swingAt_ = settings.servicePerfectTime + DrawLateness();
    finger_.Tap();
}

// (x, depth) in the opponents' half.
Vec2 Bot::ChooseSpot() {
    // The margin grows with the aim error: 0.75 m inside the lines for an expert, 1.3 m for a
    // novice. The error added at the end can still carry the spot past it.
    const Vec2 reach = Court::Instance()->HalfSize() - kSafeMargin - traits_.aimError;
    const auto openness = [&](Vec2 spot) {
        const auto players = referee_->topSide->Players();
        const Vec3 point(spot.x, 0.0f, spot.y);
        return std::min(glm::distance(point, players[0]->Position()), glm::distance(point, players[1]->Position()));
    };
    // A novice weighs a single spot, which makes its choice plain chance; an expert takes the one
    // of five that is farthest from its nearest opponent.
    std::vector<Vec2> spots(traits_.aimsWeighed);
    for (Vec2& spot : spots) spot = {chance_.Range(-reach.x, reach.x), chance_.Range(0.4f * reach.y, reach.y)};
    return std::ranges::max(spots, {}, openness) +
           Vec2{chance_.Normal(0.0f, traits_.aimError), chance_.Normal(0.0f, traits_.aimError)};
}

// A player learns how long a swipe goes how far; the bot reads it off the input's settings.
void Bot::SwipeAt(Vec2 spot, float shortestDepth) {
    const PlayerInput& input = *referee_->bottomSide->_catchInput.As<PlayerInput>();
    const float across = (spot.x - Ball::Instance()->Position().x) / input.swipeSensitivity;
    // The curve's factor depends on the very swipe that is sought. So a first guess uses the
    // factor at 0, and the swipe itself uses the factor at that guess.
    const float roughly = across / input.horizontalMultiplierCurve.Evaluate(0.0f);
    // With a shortest depth of 2 m and a half court of 8 m, a spot at 5 m asks for a power of 0.5.
    const float power = InverseLerp(shortestDepth, Court::Instance()->HalfSize().y, spot.y);
    const float up = Lerp(input.minSwipeForce, input.maxSwipeZForce, power) / input.swipeSensitivity;
    finger_.Swipe({across / input.horizontalMultiplierCurve.Evaluate(roughly), std::max(up, kLeastSwipe)});
}

}  // namespace playtest
