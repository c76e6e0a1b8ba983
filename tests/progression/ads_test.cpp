/*
 * Checks from which level interstitials play, that adverts silence the game and give the sound
 * back, and what a rewarded video reports. The fixture creates the sound manager and notes its
 * volumes, and the tests compare later readings with that pair.
 */
#include "services/publisher/ads.h"

#include "content/sound/sound_content.h"
#include "engine/scene/template.h"
#include "kit/sound/sound_manager.h"
#include "progression/ads/ads_manager.h"
#include "support/progression_test.h"

namespace {

using services::Ads::Simulation;

constexpr float kLongerThanAnAdvert = 20.0f;

class AdsTest : public ProgressionTest {
protected:
    AdsTest() {
        Template<SoundManager>("Sound", content::AddSoundManager).Instantiate();
        RunFrames();
        audible = Volumes();
    }

    static Vec2 Volumes() { return {SoundManager::Instance()->MusicVolume(), SoundManager::Instance()->SFXVolume()}; }

    Vec2 audible{};
};

TEST_F(AdsTest, InterstitialsBeginAtLevelSevenAndPlayInSilence) {
    int closed = 0;
    Profile().currentLevel = 6;
    EXPECT_FALSE(AdsManager::Instance()->NotifyInterstitialWindow([&] { ++closed; }));
    Profile().currentLevel = 7;
    // Music goes off just before the advert, so afterwards the effects alone return: (0,
    // audible.y) and not the whole of audible.
    Profile().musicEnabled = false;
    EXPECT_TRUE(AdsManager::Instance()->NotifyInterstitialWindow([&] { ++closed; }));
    EXPECT_EQ(Volumes(), Vec2(0, 0));
    RunSeconds(kLongerThanAnAdvert);
    // One and not two, since the call refused at level 6 must not run its callback.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Volumes(), Vec2(0, audible.y));
}

TEST_F(AdsTest, ARewardedVideoReportsHowItEndedAndAMissingOneNothing) {
    std::vector<bool> outcomes;
    for (const Simulation simulation : {Simulation::Complete, Simulation::Skip, Simulation::Unavailable}) {
        services::Ads::Simulate(simulation);
        AdsManager::Instance()->ShowRewardedVideo([&](bool completed) { outcomes.push_back(completed); }, "FreeChest");
        RunSeconds(kLongerThanAnAdvert);
        EXPECT_EQ(Volumes(), audible);
    }
    // Three simulations leave two outcomes, because Unavailable does not call back at all.
    EXPECT_THAT(outcomes, testing::ElementsAre(true, false));
}

}  // namespace
