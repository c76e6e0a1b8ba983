/*
 * Connects the court sides to the single timing ring and holds the last grade for the rest of the
 * match code. A side that prepares to receive or smash starts the ring for that launch; a press
 * goes through RegisterTiming, which stops the ring and stores its grade. Feedback(position) shows
 * the stored grade, so it has to come after RegisterTiming to tell of the same press.
 */
#include "match/timing/timing_feedback_manager.h"

#include "engine/ui/floating_words.h"
#include "match/ball/ball.h"
#include "match/court/court_side.h"
#include "match/player/volley_character.h"
#include "match/referee/game_manager.h"
#include "match/referee/level_manager.h"
#include "match/timing/timing_circle.h"

namespace Volley {

void TimingFeedbackManager::OnFirstFrame() {
    for (const auto& words : {good, early, perfect, late, block}) words->WarmUp();
    // Copied once, so a later change of the setting in GameManager does not reach the static
    // methods.
    state_->timingEnabled = GameManager::TimingEnabled();
    for (const auto& side : {GameManager::Instance()->bottomSide, GameManager::Instance()->topSide}) {
        side->OnPreparingToReceive.Subscribe(this, &TimingFeedbackManager::Side_OnPreparingToReceive);
        side->OnPreparingToSmash.Subscribe(this, &TimingFeedbackManager::Side_OnPreparingToSmash);
    }
    LevelManager::OnLevelCompleted.Subscribe(this, &TimingFeedbackManager::OnLevelEnded);
    LevelManager::OnLevelFailed.Subscribe(this, &TimingFeedbackManager::OnLevelEnded);
}

void TimingFeedbackManager::OnLevelEnded() {
    timingCircle->Stop();  // nobody played the last ball, so its ring is still on the sand
    GameManager::Instance()->bottomSide->OnPreparingToReceive.UnsubscribeAll(this);
    LevelManager::OnLevelCompleted.UnsubscribeAll(this);
    LevelManager::OnLevelFailed.UnsubscribeAll(this);
}

Timing TimingFeedbackManager::RegisterTiming() {
    if (TimingEnabled()) state_->timing = Instance()->timingCircle->ValidateTime();
    // Inside this class Timing() is the getter of the stored grade, not a fresh value of the enum.
    return Timing();
}

float TimingFeedbackManager::GetRemainingTimeToGoodTiming() { return Instance()->timingCircle->TimingDifference(); }

float TimingFeedbackManager::TimingWindow() { return Instance()->timingCircle->GoodTimingWindow(); }

float TimingFeedbackManager::LateTimingWindowDuration() {
    return TimingEnabled() ? Instance()->timingCircle->LateTimingWindowDuration() : 0.0f;
}

Vec3 TimingFeedbackManager::GetTimingReferencePosition(Vec3 targetPosition, Vec3 offset, Vec3 direction) {
    // Only the horizontal length of the offset counts, not its heading. Target (4, 0, 6), offset
    // (0.3, 1.2, 0.4) and direction (0, 0, -2) give (4, 1.2, 5.5).
    return Flat(targetPosition) + Normalized(Flat(direction)) * glm::length(Flat(offset)) + kUp * offset.y;
}

void TimingFeedbackManager::Feedback(Vec3 position) {
    if (TimingEnabled()) Instance()->Feedback(Timing(), position);
}

void TimingFeedbackManager::Feedback(Volley::Timing timing, Vec3 position) {
    // The order must match the numeric values of Volley::Timing, which index the array; at()
    // throws for a value beyond its end.
    const std::array wordsByTiming{perfect, good, early, late, miss};
    wordsByTiming.at(static_cast<size_t>(timing))->Show(position);
}

// Needs no grade, so it shows even with timing off.
void TimingFeedbackManager::BlockFeedback(Vec3 position) { block->Show(position); }

void TimingFeedbackManager::Init(Object& targetTransform, LaunchData& launchData, Vec3 targetPosition) {
    timingCircle->Init(targetTransform, launchData, targetPosition);
}

void TimingFeedbackManager::InitSmash(LaunchData& launchData) { timingCircle->InitSmash(launchData); }

void TimingFeedbackManager::Side_OnPreparingToReceive(VolleyCharacter& character, LaunchPtr launchData, Vec3 offset) {
    const Vec3 landing = launchData->endPosition;
    const Vec3 reach = offset + character.optimalTimingPosition;
    // The direction runs from the landing point back to the ball, which puts the reference point
    // on the side the ball comes from. Init works on the launch itself, not on a copy.
    Init(character.Self(), *launchData,
         GetTimingReferencePosition(landing, reach, Ball::Instance()->Position() - landing));
}

void TimingFeedbackManager::Side_OnPreparingToSmash(VolleyCharacter& /*character*/, LaunchPtr launchData) {
    InitSmash(*launchData);
}

}  // namespace Volley
