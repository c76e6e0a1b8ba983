#pragma once

#include "match/flight/launch_data.h"

namespace engine {
class DataNode;
}

namespace Volley {

// With the meta game the rates per level are added; without it they multiply.
struct StaminaSettings {
    float baseStamina = 100.0f;
    float baseStrengthDamage = 20.0f;
    float baseServiceDamage = 10.0f;
    float scoreRegeneration = 0.2f;  // share of the maximum
    float receptionGoodTimingCostModifier = 0.7f;
    float counterCost = 30.0f;
    float digCost = 20.0f;  // share of the maximum
    float smashCost = 15.0f;
    float movementCostPerMeter = 1.0f;
    float exhaustMoveSpeedModifier = 0.5f;
    float exhaustDiveDistanceModifier = 0.7f;
    float staminaRatePerLevel = 1.15f;
    float strengthDamageRatePerLevel = 1.15f;
    float serviceDamageRatePerLevel = 1.5f;
    Vec2 lowSpeedModifier;   // x: the cost factor of a badly timed shot
    Vec2 highSpeedModifier;  // y: the cost factor of a spike and of a perfect serve

    static StaminaSettings Read(const DataNode& node);

    float MaxStamina(int staminaLevel) const;

    // How much a shooter's stat raises the base costs.
    float StrengthFactor(int shotStrengthLevel) const;
    float ServiceFactor(int serviceLevel) const;

    float GetReceptionCost(int shotStrengthLevel, const LaunchData& launchData, bool goodTiming,
                           float customModifier) const;
    float GetServiceReceptionCost(int serviceLevel, bool goodTiming, bool perfectService) const;
};

}  // namespace Volley
