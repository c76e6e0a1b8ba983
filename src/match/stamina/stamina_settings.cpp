/*
 * Reads the stamina tuning from a data node and computes from it the size of the gauge and the
 * price of catching a shot. GameManager::MetaEnabled() decides how the stamina and strength rates
 * work: as points added per level, or as a base raised to a power.
 */
#include "match/stamina/stamina_settings.h"

#include "engine/core/data_node.h"
#include "match/referee/game_manager.h"

namespace Volley {

using VARNOKGameKit::GameManager;

StaminaSettings StaminaSettings::Read(const DataNode& node) {
    StaminaSettings settings;
    node.Read("baseStamina", settings.baseStamina);
    node.Read("baseStrengthDamage", settings.baseStrengthDamage);
    node.Read("baseServiceDamage", settings.baseServiceDamage);
    node.Read("scoreRegeneration", settings.scoreRegeneration);
    node.Read("receptionGoodTimingCostModifier", settings.receptionGoodTimingCostModifier);
    node.Read("counterCost", settings.counterCost);
    node.Read("digCost", settings.digCost);
    node.Read("smashCost", settings.smashCost);
    node.Read("movementCostPerMeter", settings.movementCostPerMeter);
    node.Read("exhaustMoveSpeedModifier", settings.exhaustMoveSpeedModifier);
    node.Read("exhaustDiveDistanceModifier", settings.exhaustDiveDistanceModifier);
    node.Read("staminaRatePerLevel", settings.staminaRatePerLevel);
    node.Read("strengthDamageRatePerLevel", settings.strengthDamageRatePerLevel);
    node.Read("serviceDamageRatePerLevel", settings.serviceDamageRatePerLevel);
    settings.lowSpeedModifier = node["lowSpeedModifier"].As<Vec2>();
    settings.highSpeedModifier = node["highSpeedModifier"].As<Vec2>();
    // StrengthFactor and ServiceFactor divide by the base damages, so zero is refused along with
    // negative values.
    if (std::min({settings.baseStamina, settings.baseStrengthDamage, settings.baseServiceDamage}) <= 0.0f) {
        node.Fail("the base stamina and damages must be positive");
    }
    return settings;
}

float StaminaSettings::MaxStamina(int staminaLevel) const {
    const auto level = static_cast<float>(staminaLevel);
    if (GameManager::MetaEnabled()) return baseStamina + staminaRatePerLevel * level;
    // Level 0 keeps the base, and level 1 already takes the second power: 100 * 1.15^2 is 132.25,
    // rounded to 132.
    const float growth = staminaLevel >= 1 ? std::pow(staminaRatePerLevel, level + 1.0f) : 1.0f;
    return static_cast<float>(RoundToInt(baseStamina * growth));
}

float StaminaSettings::StrengthFactor(int shotStrengthLevel) const {
    const auto level = static_cast<float>(shotStrengthLevel);
    // The division cancels out when the cost is multiplied by the base, so a level adds fixed
    // points: 20 * (1 + 1.15 * 4 / 20) is 24.6.
    if (GameManager::MetaEnabled()) return 1.0f + strengthDamageRatePerLevel * level / baseStrengthDamage;
    return shotStrengthLevel > 1 ? std::pow(strengthDamageRatePerLevel, level) : 1.0f;
}

float StaminaSettings::ServiceFactor(int serviceLevel) const {
    // There is no branch for a match without the meta game; Stamina comes here only with it on.
    return 1.0f + serviceDamageRatePerLevel * static_cast<float>(serviceLevel) / baseServiceDamage;
}

float StaminaSettings::GetReceptionCost(int shotStrengthLevel, const LaunchData& launchData, bool goodTiming,
                                        float customModifier) const {
    float factor = IsGood(launchData.timing) ? 1.0f : lowSpeedModifier.x;
    // Replaces the factor for the shot's timing, so a badly timed spike costs as much as a good
    // one.
    if (launchData.isSmash) factor = highSpeedModifier.y;
    // The discount is subtracted: with 0.7, a factor of 1.5 falls to 1.2, where
    // GetServiceReceptionCost would multiply it down to 1.05.
    if (goodTiming) factor -= 1.0f - receptionGoodTimingCostModifier;
    return baseStrengthDamage * StrengthFactor(shotStrengthLevel) * factor * customModifier;
}

float StaminaSettings::GetServiceReceptionCost(int serviceLevel, bool goodTiming, bool perfectService) const {
    const float timingFactor = goodTiming ? receptionGoodTimingCostModifier : 1.0f;
    const float speedFactor = perfectService ? highSpeedModifier.y : 1.0f;
    return baseServiceDamage * ServiceFactor(serviceLevel) * timingFactor * speedFactor;
}

}  // namespace Volley
