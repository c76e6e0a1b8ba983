/*
 * Builds a MatchRecord out of the match's events. Launches, catches, blocks and ends of rallies
 * are tallied under the side of the player concerned, while AfterFrame samples positions and
 * visibility in between. A ball coming to the bottom side is kept as awaited; the first press is
 * judged against it, and a good one is then checked against the next catch. Finish adds the scores
 * and the time and returns the record.
 */
#include "playtest/match/match_record.h"

#include "kit/camera/camera_manager.h"
#include "match/ball/ball.h"
#include "match/block/block.h"
#include "match/court/court_side.h"
#include "match/input/character_input.h"
#include "match/player/volley_character.h"
#include "match/referee/game_manager.h"
#include "match/timing/timing_feedback_manager.h"

namespace playtest {
namespace {

constexpr std::array kTouchNames{"receive", "set", "serve", "attack", "smash", "block"};  // by LaunchType

// One NaN or infinity spoils the whole sum, and opposite infinities add up to NaN, so a single
// test covers three coordinates.
bool IsFinite(Vec3 point) { return std::isfinite(point.x + point.y + point.z); }

}  // namespace

MatchRecorder::MatchRecorder(GameManager& referee) : referee_(referee), startTime_(Time::RealNow()) {
    Ball& ball = *Ball::Instance();
    ball.OnLaunch.Subscribe(this, &MatchRecorder::OnLaunch);
    ball.OnChangeSide.Subscribe(this, [this] {
        // A deflection starts on the far side of the net from those in whose name it flies.
        const LaunchData& flight = *Ball::Instance()->LaunchData();
        // A record begun after the serve counts the rally that it joined from there.
        if (record_.rallies.empty()) record_.rallies.push_back(0);
        if (flight.originPlayer->Side() == flight.originSide->Side()) ++record_.rallies.back();
    });
    ball.OnTouchedGround.Subscribe(this, [this](Vec3 position) { OnRallyEnded("ground", position); });
    ball.OnTouchedNet.Subscribe(this, [this](Vec3 position) { OnRallyEnded("net", position); });
    ball.OnOutside.Subscribe(this, [this](Vec3 position) { OnRallyEnded("out", position); });
    for (const auto& side : {referee.bottomSide, referee.topSide}) {
        side->OnPreparingToReceive.Subscribe(this, &MatchRecorder::OnBallComing);
        for (const auto& player : side->Players()) WatchPlayer(*player);
    }
}

void MatchRecorder::WatchPlayer(VolleyCharacter& player) {
    // The handlers for blocks keep this reference into record_, so the recorder must stay where it
    // is while they are subscribed.
    Tally& tally = TallyOf(player);
    player.OnDig.Subscribe(this, [this] { dig_ = "low_dig"; });
    player.OnSlide.Subscribe(this, [this] { dig_ = "high_dig"; });
    player.OnCatch.Subscribe(this, [this, &player](LaunchPtr flight, float, Timing) { OnCatch(player, flight); });
    player.Block().OnBallBlock.Subscribe(this, [&tally] { ++tally["full_block"]; });
    player.Block().OnBallDeflected.Subscribe(this, [&tally] { ++tally["deflection"]; });
}

Tally& MatchRecorder::TallyOf(const VolleyCharacter& player) {
    return player.Side() == Side::Bottom ? record_.player : record_.opponent;
}

void MatchRecorder::OnLaunch(LaunchPtr flight) {
    // A serve opens a rally with 0 crossings. If it goes over and comes back once, the rally ends
    // up with 2.
    if (flight->type == LaunchType::Service) record_.rallies.push_back(0);
    ++TallyOf(*flight->originPlayer)[kTouchNames.at(static_cast<size_t>(flight->type))];
}

void MatchRecorder::OnBallComing(VolleyCharacter& player, LaunchPtr flight, Vec3 /*offset*/) {
    receiver_ = player;
    dig_.clear();
    // Only the bottom side's balls are awaited. One that comes to the top side clears what was
    // left, so a press then counts for nothing.
    awaited_ = player.Side() == Side::Bottom ? flight : nullptr;
    referee_->bottomSide->Input().OnInput.Resubscribe(this, &MatchRecorder::OnPress);
}

void MatchRecorder::OnPress() {
    // Taking the flight out makes only the first press count. A second finds nothing awaited, even
    // if the first was badly timed.
    const LaunchPtr flight = std::exchange(awaited_, nullptr);
    if (!flight || flight != Ball::Instance()->LaunchData() || !Ball::Instance()->IsFlying()) return;
    // A ball on its way out is called before it comes within reach.
    if (flight->isOutOfBounds) return;
    const bool wellTimed =
        std::abs(TimingFeedbackManager::GetRemainingTimeToGoodTiming()) < TimingFeedbackManager::TimingWindow();
    const BallPassRanges& ranges = referee_->bottomSide->PassSettings();
    // The distance runs along the ground from the receiver to where the ball will land. A receiver
    // that cannot dig now has only the low dig's distance to cover it.
    const float reach = receiver_->CanDig ? ranges.DigMaxTravelDistance() : ranges.LowDigDistance();
    if (!wellTimed || glm::distance(Flat(receiver_->Position()), flight->endPosition) > reach) return;
    ++record_.goodPresses;
    pressedWell_ = flight;
}

void MatchRecorder::OnCatch(VolleyCharacter& player, const LaunchPtr& flight) {
    // The next catch clears the press whether or not the flight is the same, so a good press is
    // never credited to a later ball.
    if (flight == std::exchange(pressedWell_, nullptr)) ++record_.goodPressesHit;
    if (dig_.empty()) return;
    // A dig is counted twice, once as a dig and once by its kind. Emptying dig_ keeps the next
    // plain catch from counting as one.
    ++TallyOf(player)["dig"];
    ++TallyOf(player)[std::exchange(dig_, {})];
}

void MatchRecorder::OnRallyEnded(const std::string& way, Vec3 position) {
    const LaunchData& flight = *Ball::Instance()->LaunchData();
    // The end of the rally goes to the side that launched the ball last, so "out" and "net" are
    // its own mistakes and "ground" is mostly its point.
    ++TallyOf(*flight.originPlayer)[way];
    const bool attack = flight.type == LaunchType::Attack || flight.type == LaunchType::Smash;
    // A serve has to clear the net whatever its timing, an attack or smash only when its timing
    // was good.
    const bool mustClear = flight.type == LaunchType::Service || (attack && IsGood(flight.timing));
    if (way == "net" && mustClear && !flight.isOutOfBounds) ++record_.goodShotsInNet;
    if (way == "ground")
        record_.worstLanding = std::max(record_.worstLanding, glm::distance(Flat(position), flight.endPosition));
    for (const auto& side : {referee_->bottomSide, referee_->topSide}) {
        for (const auto& player : side->Players()) TallyOf(*player)["exhaustion"] += player->Exhausted;
    }
}

void MatchRecorder::AfterFrame() {
    // With &= one bad position in one frame keeps this false to the end of the match.
    record_.stayedFinite &= IsFinite(Ball::Instance()->Position());
    for (const auto& side : {referee_->bottomSide, referee_->topSide}) {
        for (const auto& player : side->Players()) record_.stayedFinite &= IsFinite(player->Position());
    }
    // Flights that go out of bounds are in neither count, so framesOutOfView is a share of the
    // flights that stay in.
    if (!Ball::Instance()->IsFlying() || Ball::Instance()->LaunchData()->isOutOfBounds) return;
    ++record_.framesInFlight;
    record_.framesOutOfView += !IsInView();
}

bool MatchRecorder::IsInView() const {
    const Camera& camera = *CameraManager::Instance()->mainCamera;
    const auto seen = [&](Vec3 point) {
        return Rect{{}, camera.PixelSize()}.Contains(Vec2(camera.WorldToScreen(point)));
    };
    const Ball& ball = *Ball::Instance();
    // Until a first ball has come to someone there is no receiver, and the ball and its marker
    // decide alone.
    return seen(ball.Position()) && seen(ball.LaunchData()->endPosition) && (!receiver_ || seen(receiver_->Position()));
}

// cpuSeconds stays 0 here; FinishMatch fills it in.
MatchRecord MatchRecorder::Finish() {
    record_.playerScore = referee_->BotTeam()->score;
    record_.opponentScore = referee_->TopTeam()->score;
    record_.won = record_.playerScore > record_.opponentScore;
    record_.gameSeconds = Time::RealNow() - startTime_;
    return record_;
}

}  // namespace playtest
