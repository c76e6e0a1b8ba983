/*
 * Checks the adverts, the cross-promotion square and the privacy screen by working them as a
 * player would. A test opens a screen, lets frames pass, taps buttons by name and then looks at
 * the callbacks received and at the objects left on screen. Frames must pass after opening, since
 * taps and captions depend on what is on show by then.
 */
#include "services/publisher/ads.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "services/publisher/cross_promotion_square.h"
#include "services/publisher/overlay_test.h"
#include "services/publisher/privacy.h"
#include "support/analytics_log.h"

namespace services {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public OverlayTest {
protected:
    void ShowRewarded() {
        Ads::ShowRewardedVideo("double_coins", [this](bool completed) { outcomes.push_back(completed); });
    }

    // One entry for each callback, true when the video was completed, so a callback that came
    // twice would show up as a second entry.
    std::vector<bool> outcomes;
};

TEST_F(AdsTest, AVideoWatchedToItsEndRewardsOnceEvenWhileGameTimeStands) {
    // With game time stopped, the countdown can advance only by real time.
    engine::Time::SetScale(0.0f);
    ShowRewarded();
    RunSeconds(1.5f);
    ExpectReadable("advert_rewarded");
    EXPECT_THAT(engine::TextAudit::ShownTexts(), testing::Contains("Your reward in 3"));
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_FALSE(Ads::IsRewardedVideoAvailable());

    RunSeconds(5.0f);
    EXPECT_THAT(outcomes, ElementsAre(true));
    EXPECT_FALSE(Find("AdvertCard"));
    EXPECT_TRUE(Ads::IsRewardedVideoAvailable());
}

TEST_F(AdsTest, ADoubleTapDoesNotSkipButALaterTapDoes) {
    ShowRewarded();
    // At 0.2 seconds a tap is taken as the tail of a double tap; by 0.7 seconds it counts.
    RunSeconds(0.2f);
    Tap("btn_Skip");
    EXPECT_THAT(outcomes, IsEmpty());

    RunSeconds(0.5f);
    Tap("btn_Skip");
    Tap("btn_Skip");
    RunSeconds(5.0f);
    EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(AdsTest, TheGameIsNeverLeftWaitingForAnAdvert) {
    int closed = 0;
    Ads::Simulate(Ads::Simulation::Unavailable);
    Ads::ShowInterstitial([&] { ++closed; });
    // No frame has run yet, so the callback must come from within the call itself.
    EXPECT_EQ(closed, 1);

    Ads::Simulate(Ads::Simulation::Skip);
    ShowRewarded();
    // The rewarded video is still open here, so this second advert must report itself closed at
    // once.
    Ads::ShowInterstitial([&] { ++closed; });
    EXPECT_EQ(closed, 2);
    RunSeconds(1.0f);
    EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(AdsTest, TheCrossPromotionSquareOpensItsGamesAdvert) {
    engine::Object& holder = Spawn<engine::Canvas>().Self().AddChild("Promotion");
    engine::UiRect::Of(holder).SetSize({200, 200});
    auto& square = holder.Add<CrossPromotionSquare>();
    square.Show();
    // Hiding and showing again within one frame must still leave a working square.
    square.Hide();
    square.Show();
    RunSeconds(0.5f);
    ExpectReadable("cross_promotion");

    Tap("btn_CrossPromotion");
    RunSeconds(1.0f);
    ExpectReadable("advert_plain");
    EXPECT_TRUE(Find("AdvertCard"));
    square.Hide();
    RunFrames();
    EXPECT_FALSE(Find("btn_CrossPromotion"));
}

using PrivacyTest = OverlayTest;

TEST_F(PrivacyTest, TheSwitchStopsTheAnalytics) {
    const AnalyticsLog log;
    Privacy::ShowScreen();
    RunSeconds(0.5f);
    ExpectReadable("privacy");
    Tap("btn_Analytics");
    Tap("btn_Done");
    RunSeconds(0.5f);

    Analytics::CustomEvent("secret", {});
    // An empty log also means that working the switch sent no event of its own.
    EXPECT_THAT(log.events, IsEmpty());
    EXPECT_FALSE(Find("PrivacySheet"));
}

}  // namespace
}  // namespace services
