/*
 * Buys stamina boosters in the popup, uses them in a match and checks that pressing their button
 * is not taken for a shot. The tests start at league 6 and set the profile by script before they
 * touch a button. The two match tests count OnInput events, because a press that leaks through to
 * the court need not change anything else they look at.
 */
#include "engine/effects/polyline.h"
#include "engine/effects/world_sprite.h"
#include "engine/input/input_feed.h"
#include "kit/camera/camera_manager.h"
#include "match/court/court_side.h"
#include "match/input/character_input.h"
#include "match/input/player_input.h"
#include "match/player/volley_character.h"
#include "match/referee/game_manager.h"
#include "match/stamina/stamina.h"
#include "match/trails/straight_swipe_trail.h"
#include "support/shop_test.h"

namespace {

using BoostersTest = ShopTest;

TEST_F(BoostersTest, TheFirstAreAGiftThatEndsTheirTutorialAndTheNextCostGems) {
    StartAtLeague(6);
    Play("profile consumablesTutorialDone false\nprofile currentGems 10\ntap btn_Consumables\nuntil PopupConsumables");
    Play("tap tutoBottomContainer/btnPurchase\nwait 0.6");
    EXPECT_TRUE(Profile().consumablesTutorialDone);
    Play("tap PopupConsumables/boosters_1/btnPurchase\nuntil PopupConfirmation\ntap _btnConfirm\nwait 0.5");
    // The ten gems all go on the second purchase, as the first is the gift.
    EXPECT_EQ(Profile().currentGems, 0);
    EXPECT_THAT(Listed("texts"), testing::IsSupersetOf({"Total: 4", "4"}));
}

TEST_F(BoostersTest, OneRefillsBothPlayersAndThePanelLeavesWithTheLast) {
    StartAtLeague(6);
    Play("profile staminaConsumableCount 2\nmatch start\nuntil btnConsumable");
    CourtSide& side = GameManager::Instance()->BottomSide();
    std::vector<Handle<Stamina>> gauges;
    for (const auto& player : side.Players()) {
        // Digs are raised until the gauge is empty, which relies on a dig costing stamina; without
        // that the loop would not end.
        gauges.push_back(player->Self().GetInChildren<Stamina>());
        while (gauges.back()->Current() > 0.0f) player->OnDig.Raise();
    }
    int shots = 0;
    Tracked listener;
    side.Self().GetInChildren<CharacterInput>()->OnInput.Subscribe(&listener, [&] { ++shots; });

    Play("tap btnConsumable\nwait 0.7");
    // One booster fills both gauges from 0 to 20.
    for (const auto& gauge : gauges) EXPECT_FLOAT_EQ(gauge->Current(), 20.0f);
    EXPECT_EQ(shots, 0);
    EXPECT_NE(ErrorOf("tap btnConsumable"), "") << "cooling down";

    // The condition does the tapping itself: it fails while the button cools down and is tried
    // again until a tap goes through. When it holds, the last booster has just been used.
    ASSERT_TRUE(Game().RunUntil([this] { return ErrorOf("tap btnConsumable").empty(); }, 30.0));
    EXPECT_EQ(Profile().staminaConsumableCount, 0);
    // The panel outlives the last booster for a while: it is still offered after 2.5 seconds and
    // gone 4 seconds later.
    Play("wait 2.5");
    EXPECT_TRUE(IsOffered("panelConsumable"));
    Play("wait 4");
    EXPECT_FALSE(IsOffered("panelConsumable"));
}

// The finger stays down on the button for a while, as on a swipe, while the input waits for a touch and the line of
// the last shot is still on screen.
TEST_F(BoostersTest, APressOnTheButtonDuringARallyIsNoShotAndDrawsNoSwipe) {
    StartAtLeague(6);
    Play("profile staminaConsumableCount 1\nmatch start\nuntil btnConsumable");
    PlayerInput& input = *GameManager::Instance()->BottomSide().Self().GetInChildren<PlayerInput>();
    const StraightSwipeTrail& trail = *CameraManager::Instance()->SwipeTrail();
    ASSERT_TRUE(Game().RunUntil([&] { return input.Enabled(); }, 30.0));
    // A real swipe leaves the dot and the line on screen, which gives the button press something
    // it could wrongly move.
    Game().Swipe(Game().PointAt({0.5f, 0.8f}), Game().PointAt({0.45f, 0.6f}), 0.1);
    ASSERT_TRUE(trail.dot->IsLive());
    const Vec3 dot = trail.dot->Self().LocalPosition();
    ASSERT_FALSE(trail.lineRenderer->points.empty());
    const Vec3 lineEnd = trail.lineRenderer->points.back();
    // The input is switched on again after the swipe. If it were off, the shot count would stay 0
    // whether or not the button keeps the press to itself.
    input.SetEnabled(true);
    int shots = 0;
    Tracked listener;
    input.OnInput.Subscribe(&listener, [&] { ++shots; });

    const Vec2 button = playtest::TapPointOf("btnConsumable");
    InputFeed::Press(button);
    for (int frame = 0; frame < 6; ++frame) {
        Game().Step();
        // The finger drifts by 4 units a frame, up to 20 in the last of the six, and the trail is
        // compared after each move.
        InputFeed::Move(button + Vec2(0.0f, 4.0f * static_cast<float>(frame)));
        EXPECT_EQ(trail.dot->Self().LocalPosition(), dot) << frame;
        EXPECT_EQ(trail.lineRenderer->points.back(), lineEnd) << frame;
    }
    InputFeed::Release(button);
    Play("wait 0.5");
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(Profile().staminaConsumableCount, 0) << "the press was the button's";
}

}  // namespace
