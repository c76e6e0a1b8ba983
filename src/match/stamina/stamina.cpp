/*
 * Turns match events into drains and refills of one character's gauge. OnEnable ties character,
 * movement, block and match events to the handlers; running while defending adds to _runningCost,
 * and ConsumeStamina later charges that debt together with the cost of an effort. Prices come from
 * InUse(), which picks one of two sets of settings by whether the meta game is on. Reaching zero
 * goes through SetExhausted, which slows the character and takes away running, digging and jumping
 * until a refill. Until OnStatInitialised has run, the gauge holds its default maximum and not the
 * character's own.
 */
#include "match/stamina/stamina.h"

#include "app/app.h"
#include "engine/effects/particle_emitter.h"
#include "kit/character/character_model.h"
#include "match/block/block.h"
#include "match/character_hud/character_hud.h"
#include "match/player/auto_movement.h"
#include "match/player/volley_character.h"
#include "match/referee/game_manager.h"
#include "match/referee/level_manager.h"
#include "menus/tutorial/tutorial_manager.h"
#include "progression/consumables/consumables_manager.h"

namespace Volley {

using VARNOKGameKit::GameManager;
using VARNOKGameKit::LevelManager;

namespace {

constexpr float kBarSeconds = 0.25f;
constexpr float kPerfectServeShare = 0.7f;  // of a catch's cost, without the meta game

}  // namespace

void Stamina::OnEnable() {
    // Leaves before the first subscription, so a match without stamina drains nothing.
    if (!GameManager::StaminaEnabled()) return SetEnabled(false);
    character->OnStatInitialised.Subscribe(this, &Stamina::OnStatInitialised);
    character->OnCatch.Subscribe(this, &Stamina::OnCatch);
    character->OnDig.Subscribe(this, [this] { ConsumeStamina(InUse().digCost * _maxStamina); });
    character->OnSlide.Subscribe(this, [this] {
        if (_exhausted) ShowGauge();
    });
    character->OnSmash.Subscribe(this, [this] { ConsumeStamina(InUse().smashCost); });
    character->OnAttackPreparation.Subscribe(this, &Stamina::ShowGauge);
    character->Movement().OnRunningToDestination.Subscribe(this, &Stamina::OnRunning);
    character->Block().OnBlockAttempt.Subscribe(this, [this] { ConsumeStamina(InUse().counterCost); });
    if (App::Instance()->AreConsumablesEnabled()) character->OnBoosterUsed.Subscribe(this, &Stamina::OnBoosterUsed);
    GameManager::OnGameNextStep.Subscribe(this, &Stamina::OnGameNextStep);
    TutorialManager::OnReset.Subscribe(this, &Stamina::OnTutorialReset);
    LevelManager::OnLevelCompleted.Subscribe(this, &Stamina::OnLevelEnded);
    LevelManager::OnLevelFailed.Subscribe(this, &Stamina::OnLevelEnded);
}

void Stamina::OnBoosterUsed() {
    constexpr float kRefillSeconds = 2.0f;
    RegenStamina(static_cast<float>(ConsumablesManager::Instance()->StaminaRegenAmount()), kRefillSeconds);
}

void Stamina::OnDisable() {
    // Each event that OnEnable subscribes to has its entry here. A subscription added there needs
    // one too, or the event keeps a handler into a disabled component.
    const std::initializer_list<SubscriberList*> events{&character->OnStatInitialised,
                                                        &character->OnCatch,
                                                        &character->OnDig,
                                                        &character->OnSlide,
                                                        &character->OnSmash,
                                                        &character->OnAttackPreparation,
                                                        &character->OnBoosterUsed,
                                                        &character->Movement().OnRunningToDestination,
                                                        &character->Block().OnBlockAttempt,
                                                        &GameManager::OnGameNextStep,
                                                        &LevelManager::OnLevelCompleted,
                                                        &LevelManager::OnLevelFailed,
                                                        &TutorialManager::OnReset};
    for (SubscriberList* event : events) event->UnsubscribeAll(this);
}

const StaminaSettings& Stamina::InUse() const { return GameManager::MetaEnabled() ? metaSettings : settings; }

void Stamina::OnStatInitialised() {
    _currentStamina = _maxStamina = InUse().MaxStamina(character->StaminaLevel());
    // The bar gets whole points while the gauge keeps the fraction: with the meta game, 100 + 1.15
    // * 3 gives 103.45, shown as 103.
    const int shown = static_cast<int>(_maxStamina);
    hud->InitStaminaBar(shown, static_cast<float>(shown), character->Side() == Side::Bottom);
}

// The run that led to the catch is priced by the strength of the shot as well.
void Stamina::OnCatch(LaunchPtr launchData, float /*shotSpeed*/, Timing timing) {
    const VolleyCharacter& shooter = *launchData->originPlayer;
    const bool meta = GameManager::MetaEnabled();
    const bool serve = launchData->type == LaunchType::Service;
    // Without the meta game the level is raised by one: level 0 becomes 1, which StrengthFactor
    // leaves at 1.0, and level 1 becomes 2, which costs 1.15 squared, or 1.3225 times the base.
    const int level = shooter.StrengthLevel() + (meta ? 0 : 1);
    // Turns the distance run into stamina: 4 metres at 1.0 per metre and a factor of 1.3225 make a
    // debt of 5.29. This comes before the branches below because ConsumeStamina charges whatever
    // the debt is by then.
    _runningCost *= InUse().movementCostPerMeter *
                    (meta && serve ? InUse().ServiceFactor(shooter.ServeLevel()) : InUse().StrengthFactor(level));
    if (serve) return ConsumeStamina(ServeCatchCost(*launchData, level, IsGood(timing)));
    // A ball from the own side has no price of its own, so the gauge is shown without a drain.
    if (ComesFromOwnSide(*launchData)) return ShowGauge();
    ConsumeStamina(InUse().GetReceptionCost(level, *launchData, IsGood(timing), 1.0f));
}

float Stamina::ServeCatchCost(const LaunchData& serve, int level, bool goodTiming) const {
    if (GameManager::MetaEnabled()) {
        return InUse().GetServiceReceptionCost(serve.originPlayer->ServeLevel(), goodTiming, serve.isPerfect);
    }
    // An ordinary serve is free here, though ConsumeStamina still charges the run that led to it.
    return serve.isPerfect ? InUse().GetReceptionCost(level, serve, goodTiming, kPerfectServeShare) : 0.0f;
}

bool Stamina::ComesFromOwnSide(const LaunchData& launchData) const {
    // A block can come from either team, so the shooter's side decides; receives and passes count
    // as own by their type alone.
    if (launchData.type == LaunchType::Block) return launchData.originPlayer->Side() == character->Side();
    return launchData.type == LaunchType::Receive || launchData.type == LaunchType::Pass;
}

void Stamina::OnRunning(Vec3 delta) {
    // Lengths are summed, not displacements: 2 metres out and 2 back count as 4.
    if (character->IsDefending()) _runningCost += glm::length(delta);
}

void Stamina::OnGameNextStep() {
    _exhausted = false;
    _runningCost = 0.0f;
    // The first step only uses up the flag and refills nothing. Later ones give back a share of
    // the maximum: 0.2 * 100 is 20 points.
    if (!std::exchange(_firstRegen, false)) RegenStamina(InUse().scoreRegeneration * _maxStamina, kBarSeconds);
}

void Stamina::OnLevelEnded() {
    hud->DisableStaminaBar();
    if (const auto effect = character->Model().FX_Exhaust()) effect->Stop();
}

void Stamina::OnTutorialReset() {
    SetExhausted(false);
    _runningCost = 0.0f;
    _currentStamina = _maxStamina;
    hud->RefillStamina(_maxStamina, false);
}

void Stamina::ConsumeStamina(float amount) {
    // Taking the debt also clears it, so the same run is not charged again by the next effort.
    const float total = std::exchange(_runningCost, 0.0f) + amount;
    hud->ConsumeStaminaOnce(total, kBarSeconds, 0.0f);
    _currentStamina = std::max(0.0f, _currentStamina - total);
    // std::max yields exactly 0.0f, so the equality is reliable: 10 left and 15 due ends at 0 and
    // exhausts. A total of zero does not exhaust anybody, and a player already exhausted is not
    // put through it again.
    if (total > 0.0f && _currentStamina == 0.0f && !_exhausted) SetExhausted(true);
}

void Stamina::ShowGauge() { hud->ConsumeStaminaOnce(0.0f, kBarSeconds, 0.0f); }

void Stamina::RegenStamina(float amount, float duration) {
    hud->RefillStaminaOnce(amount, duration, 0.0f);
    _currentStamina = std::min(_maxStamina, _currentStamina + amount);
    // Even a small refill ends exhaustion; the gauge need not be full.
    SetExhausted(false);
}

// Applies exhaustion and its end alike, so flags, speed, dive distance, model and effect change
// together. Setting _exhausted alone would leave the character's movement as it was.
void Stamina::SetExhausted(bool exhausted) {
    _exhausted = character->Exhausted = exhausted;
    AutoMovement& movement = character->Movement();
    movement.SetSpeedModifier(exhausted ? InUse().exhaustMoveSpeedModifier : 1.0f);
    movement.SetDistanceModifier(exhausted ? InUse().exhaustDiveDistanceModifier : 1.0f);
    movement.CanRun = character->CanDig = character->CanJump = !exhausted;
    character->Model().SetExhausted(exhausted);
    if (const auto effect = character->Model().FX_Exhaust()) exhausted ? effect->Play() : effect->Stop();
}

}  // namespace Volley
