/*
 * Checks how clips written as JSON become poses of the athlete skeleton. Make reads a one-second
 * clip into the library, and Place applies it to the rest pose and returns a bone in model space.
 * As every clip lasts one second, a phase and a time in seconds are the same number here.
 */
#include "engine/animation/clip_library.h"

#include "engine/core/data_node.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class ClipLibraryTest : public testing::Test {
protected:
    Clip Make(const std::string& fields) {
        library.Read(DataNode::Parse(R"({"clips": {"made": {"length": 1, )" + fields + "}}}", "clips"));
        return *library.Find("made");
    }

    // Begins from the rest pose at full weight, so the result depends on this clip alone.
    BonePose Place(const Clip& clip, double phase, std::string_view bone) const {
        Pose pose = skeleton.RestPose();
        clip.MixInto(pose, phase, 1.0f);
        return skeleton.InModelSpace(pose, skeleton.Find(bone));
    }

    Skeleton skeleton = Skeleton::Read(DataNode::LoadAsset("animation/athlete/skeleton.json"));
    ClipLibrary library{skeleton};
};

TEST_F(ClipLibraryTest, ALimbReachesItsTargetWhateverTheBodyDoesAndItsTwinMirrorsIt) {
    // The star stands for both sides; values are given for the right and mirrored in x for the
    // left. The bent spine must not carry the hand away from its target, and the downward bend
    // keeps the elbow below the hand.
    const Clip clip = Make(R"("keys": [{"t": 0, "Spine": [25, 0, 0], "arm*": [0.2, 1.1, 0.5],
                                        "arm*.bend": [0, -1, 0], "arm*.end": [0, 1, 0]}])");
    const BonePose hand = Place(clip, 0, "HandR");
    EXPECT_THAT(hand.position, IsNear(Vec3(0.2f, 1.1f, 0.5f), 1e-3f));
    EXPECT_THAT(hand.rotation * *skeleton.limbs[1].palm, IsNear(kUp, 0.01f));
    EXPECT_LT(Place(clip, 0, "ForearmR").position.y, 1.05f);
    EXPECT_THAT(Place(clip, 0, "HandL").position, IsNear(Vec3(-0.2f, 1.1f, 0.5f), 1e-3f));
}

TEST_F(ClipLibraryTest, ARepeatedKeyHoldsWithoutOvershootAndALoopRunsBackIntoItsFirstKey) {
    const Clip clip = Make(R"("loop": true, "keys": [{"t": 0, "Hips.at": [0, 0, 0]},
                              {"t": 0.1, "Hips.at": [1, 0, 0]}, {"t": 0.6, "Hips.at": [1, 0, 0]}])");
    // Between two equal keys the curve must stay flat, although it arrives there rising. Phase 3.8
    // is 0.8 in the fourth lap, halfway from the key at 0.6 back to the first key at 1.0, hence
    // 0.5.
    EXPECT_NEAR(Place(clip, 0.2, "Hips").position.x, 1.0f, 1e-4f);
    EXPECT_NEAR(Place(clip, 3.8, "Hips").position.x, 0.5f, 1e-3f);
}

TEST_F(ClipLibraryTest, APlantedFootOfAStrideStandsStillOnTheGround) {
    const Clip clip = Make(R"("loop": true, "velocity": [0, 0, 1], "stride": {"contact": 0.5, "lift": 0.1, "roll": 30},
                              "keys": [{"t": 0, "Hips.at": [0, -0.1, 0], "leg*": [0.1, 0, 0.1]}])");
    // All three moments lie within the foot's contact. Relative to the body the sole slides back
    // at walking speed, from z 0.3 to 0.1 to -0.1, so adding the distance travelled gives 0.6 each
    // time.
    for (const float seconds : {0.3f, 0.5f, 0.7f}) {
        const BonePose foot = Place(clip, seconds, "FootR");
        const Vec3 sole = foot.position + foot.rotation * *skeleton.limbs[3].sole;
        EXPECT_THAT(sole + clip.velocity * seconds, IsNear(Vec3(0.1f, 0, 0.6f), 1e-3f)) << seconds;
    }
}

TEST_F(ClipLibraryTest, RefusesUnknownNamesAndTimesOutOfOrder) {
    // An unknown bone, an unknown pose, a time that does not increase, and an event beyond the
    // clip's length of 1.
    for (const char* fields : {R"("keys": [{"t": 0, "Tail": [0, 0, 0]}])", R"("keys": [{"t": 0, "pose": "none"}])",
                               R"("keys": [{"t": 0.5}, {"t": 0.5}])", R"("events": [[1.5, "late"]])"}) {
        EXPECT_THROW(Make(fields), DataError) << fields;
    }
}

}  // namespace
