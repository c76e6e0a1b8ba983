/*
 * Checks what tires a player, what exhaustion takes away and how the stamina bar shows it. CostOf
 * raises the events of a run and a catch on the front player and reads the loss from the gauge, so
 * costs are measured through the same events that Stamina listens to. Settings are replaced by
 * round numbers to keep the sums easy to follow, once for play with the meta game and once for
 * play without it.
 */
#include "match/stamina/stamina.h"

#include "match/character_hud/character_hud.h"
#include "match/player/auto_movement.h"
#include "support/court_test.h"

namespace {

class StaminaTest : public CourtTest {
protected:
    StaminaTest() { UseRoundNumbers(); }

    static Stamina& Gauge() { return *Front().Self().Get<Stamina>(); }

    static void UseRoundNumbers() {
        // A dig costs 0.6 of the gauge, so the first leaves 0.4 and the second empties it. At
        // empty, the low modifier halves the running speed.
        Gauge().settings = {.digCost = 0.6f, .lowSpeedModifier = {0.5f, 0}, .highSpeedModifier = {0, 2}};
        Gauge().metaSettings = Gauge().settings;
        Gauge().metaSettings.staminaRatePerLevel = Gauge().metaSettings.strengthDamageRatePerLevel = 2;
        SetStats(Front(), {});
    }

    struct Shot {
        LaunchType type = LaunchType::Attack;
        Timing hit = Timing::Good;
        Timing caught = Timing::Bad_Late;
        bool hard = false;
        bool byPartner = false;
        float metresRun = 0.0f;
    };

    static float CostOf(const Shot& shot) {
        // Setting the stats refills the gauge, so the result is the cost of this shot alone. It
        // does not clear a run that is still owed from an earlier call.
        SetStats(Front(), {});
        const auto flight = std::make_shared<LaunchData>(Vec3(), 1.0f, 0.0f, -10.0f);
        flight->SetInfo({}, {}, {}, shot.byPartner ? Back() : Opponent(), shot.type, false, shot.hit);
        // What hard means depends on the type: a real smash for Smash, a perfect serve for
        // Service, and nothing for the others.
        flight->isSmash = shot.hard && shot.type == LaunchType::Smash;
        flight->isPerfect = shot.hard && shot.type == LaunchType::Service;
        Front().SetDefending(true);
        // The run has to be raised before the catch, because the catch is what charges for it.
        Front().Movement().OnRunningToDestination.Raise(kRight * shot.metresRun);
        Front().OnCatch.Raise(flight, 10.0f, shot.caught);
        return Gauge().Max() - Gauge().Current();
    }
};

TEST_F(StaminaTest, WithTheMetaGameCostsGrowInALine) {
    SetStats(Opponent(), {10, 0, 0, 0, 20});
    // The base of 20 grows by 2 for each of the opponent's 10 strength levels, giving 40. A Good
    // catch takes 0.7 of that, 28, and three metres add 6. A badly timed hit halves the 40 to 20.
    EXPECT_FLOAT_EQ(CostOf({}), 40);
    EXPECT_FLOAT_EQ(CostOf({.caught = Timing::Good, .metresRun = 3}), 28 + 6);
    EXPECT_FLOAT_EQ(CostOf({.hit = Timing::Bad_Early}), 20);
    EXPECT_FLOAT_EQ(CostOf({.type = LaunchType::Smash, .caught = Timing::Good, .hard = true}), 68);
    EXPECT_FLOAT_EQ(CostOf({.type = LaunchType::Service, .caught = Timing::Good, .hard = true, .metresRun = 1}), 60);
    EXPECT_FLOAT_EQ(CostOf({.type = LaunchType::Block}), 40);
    EXPECT_EQ(CostOf({.type = LaunchType::Block, .byPartner = true}), 0);
    EXPECT_EQ(CostOf({.type = LaunchType::Pass, .byPartner = true, .metresRun = 2}), 0);
    // That run is still owed.
    EXPECT_FLOAT_EQ(CostOf({}), 40 + 4);
}

TEST_F(StaminaTest, WithoutItTheyMultiplyAndOnlyAPerfectServeCosts) {
    WalkOn(R"({"GameConfiguration": {"metaEnabled": false}})");
    // WalkOn sets the court up again, so the numbers from the constructor have to be put in once
    // more.
    UseRoundNumbers();
    // Level 1 multiplies by 1.15 twice, so 100 becomes 132.25 and rounds to 132. Level 3
    // multiplies four times, which gives 174.9 and rounds to 175.
    for (const auto& [level, max] : {std::pair(0, 100), {1, 132}, {3, 175}}) {
        SetStats(Front(), {0, 0, level, 0, 0});
        EXPECT_EQ(Gauge().Max(), max);
    }
    EXPECT_FLOAT_EQ(CostOf({}), 20);
    EXPECT_FLOAT_EQ(CostOf({.type = LaunchType::Service, .metresRun = 2}), 2);
    EXPECT_FLOAT_EQ(CostOf({.type = LaunchType::Service, .hard = true}), 14);
    SetStats(Opponent(), {1, 0, 0, 0, 0});
    EXPECT_NEAR(CostOf({}), 20 * 1.15f * 1.15f, 1e-4f);
}

TEST_F(StaminaTest, AnEmptyGaugeExhaustsUntilTheNextPoint) {
    const float freshSpeed = Front().Movement().MaxSpeed();
    Front().OnDig.Raise();
    EXPECT_FALSE(Front().Exhausted);
    Front().OnDig.Raise();
    EXPECT_TRUE(Front().Exhausted);
    EXPECT_FALSE(Front().CanDig || Front().CanJump);
    EXPECT_FLOAT_EQ(Front().Movement().MaxSpeed(), 0.5f * Front().Movement().MoveSpeed());

    GameManager::OnGameNextStep.Raise();
    // The next step gives an empty gauge 20 back, which is enough to end the exhaustion.
    EXPECT_FLOAT_EQ(Gauge().Current(), 20);
    EXPECT_TRUE(Front().CanDig && Front().CanJump && !Front().Exhausted);
    EXPECT_EQ(Front().Movement().MaxSpeed(), freshSpeed);
}

TEST_F(StaminaTest, TheBarShowsEachChangeInItsBandAndHidesAgain) {
    const CharacterStaminaHUDBar& bar = *Front().HUD().staminaHUDBar;
    EXPECT_FALSE(bar.IsShown());
    // The costs come out of one gauge and add up, which is why 25 after 50 shows a lower band than
    // 50 alone.
    for (const auto& [cost, band] :
         {std::pair(50.0f, StaminaBarState::Full), {25.0f, StaminaBarState::Mid}, {99.0f, StaminaBarState::Low}}) {
        // Each change comes while the white bar of the last is catching up.
        Front().HUD().ConsumeStaminaOnce(cost, 0.25f, 0.0f);
        RunSeconds(1);
        EXPECT_EQ(bar.State(), band);
        EXPECT_TRUE(bar.IsShown());
    }
    RunSeconds(2);
    EXPECT_FALSE(bar.IsShown());
}

TEST_F(StaminaTest, SwitchedOffRemotelyNothingTires) {
    WalkOn(R"({"GameConfiguration": {"staminaEnabled": false}})");
    for (int dig = 0; dig < 20; ++dig) Front().OnDig.Raise();
    EXPECT_FALSE(Front().Exhausted || Front().HUD().staminaHUDBar->IsShown());
}

}  // namespace
