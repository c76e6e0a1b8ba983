/*
 * Checks the game's sounds through the manager that AddSoundManager fills: that the listed names
 * play, that effects start and end cleanly, and that music and background loops join up. The first
 * test reads what Audio recorded, the others read the samples directly.
 */
#include "content/sound/sound_content.h"

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "kit/sound/sound_list.h"
#include "support/engine_test.h"

namespace content {
namespace {

// The loudest sample of either channel, regardless of sign; 0 for an empty span.
int Peak(std::span<const SoundFrame> frames) {
    int peak = 0;
    for (const SoundFrame& frame : frames) peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
    return peak;
}

class SoundContentTest : public EngineTest {
protected:
    SoundContentTest() { Audio::StartRecording(); }

    Volley::SoundManager& sound = AddSoundManager(Object::Create("App"));
};

TEST_F(SoundContentTest, EveryNameThatTheGamePlaysHasASound) {
    const std::array effects = {"Click",      "ClickWoosh",  "ClickClose",      "ClickTab",
                                "Select",     "LootboxOpen", "LootObtained",    "VoiceNet",
                                "VoicePoint", "VoiceOut",    "VoiceMatchPoint", "EndSifflet",
                                "Victory",    "Defeat",      "Smash",           "Boost"};
    const std::array lists = {"Sifflet", "Hit", "GroundSand", "GroundOther"};
    for (const char* name : effects) sound.PlayOnce(name);
    for (const char* name : lists) sound.PlayRandomFromList(name);
    // Only the number is compared: 16 effects and 4 lists must have left 20 recorded sounds.
    EXPECT_EQ(Audio::Played().size(), effects.size() + lists.size());
}

TEST_F(SoundContentTest, EffectsStartPromptlyEndInSilenceAndLeaveHeadroom) {
    // A copy, so that adding the sounds of the lists leaves the manager's own unchanged.
    auto effects = sound.sounds;
    for (const auto& list : sound.soundLists) effects.insert(effects.end(), list->Sounds.begin(), list->Sounds.end());
    for (const auto& effect : effects) {
        SCOPED_TRACE(effect.audioClip->Name());
        const auto frames = effect.audioClip->Frames();
        // Stops the test here if the clip is too short, since taking the first twentieth of a
        // second below needs that many frames.
        ASSERT_GT(frames.size(), kSampleRate / 10u);
        EXPECT_LT(Peak(frames), Mixer::kCeiling * INT16_MAX);
        EXPECT_GT(Peak(frames.first(kSampleRate / 20)), 1000);
        EXPECT_LT(Peak(frames.first(1)) + Peak(frames.last(1)), 10);
    }
}

TEST_F(SoundContentTest, LoopsAreLongAndHaveNoStepAtTheSeam) {
    constexpr size_t kNearSeam = 200;
    for (const auto& source :
         {sound.backgroundSound, sound.mainMusicSound, sound.shopMusicSound, sound.matchmakingMusicSound}) {
        SCOPED_TRACE(source->clip->Name());
        const auto frames = source->clip->Frames();
        ASSERT_GE(frames.size(), 30u * kSampleRate);
        EXPECT_LT(Peak(frames), Mixer::kCeiling * INT16_MAX);

        // The jump from the last frame back to the first may be no larger than the steepest step
        // between neighbours near the end. If the ending moves by at most 40 per frame, the two
        // ends may differ by 40. Only the left channel is compared.
        int steepest = 0;
        const auto ending = frames.last(kNearSeam);
        for (size_t i = 1; i < kNearSeam; ++i)
            steepest = std::max(steepest, std::abs(ending[i].left - ending[i - 1].left));
        EXPECT_LE(std::abs(frames.front().left - frames.back().left), steepest);
    }
}

}  // namespace
}  // namespace content
