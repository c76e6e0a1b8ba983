/*
 * Runs sound sources and one-shot clips through simulated frames and judges them mainly by the
 * recorded mix. A recording is started, frames are run, and StopRecording hands back the frames
 * mixed in between. Steady clips have a level that is easy to find in that mix, while the level of
 * a Ramp tells the position reached.
 */
#include "engine/audio/audio.h"

#include <cstdlib>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/core/temporary_folder.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// A simulated frame lasts a sixtieth of a second, so each step moves a source on by this many
// sound frames.
constexpr size_t kFramesPerStep = kSampleRate / 60;

SoundClipPtr Steady(int16_t level, size_t frames = kSampleRate) {
    return std::make_shared<SoundClip>("steady", std::vector<SoundFrame>(frames, {level, level}));
}

// Half a second long; each frame's level is its own index, so the mix shows where the clip is.
SoundClipPtr Ramp() {
    std::vector<SoundFrame> frames;
    // The index is also the level, so half of kSampleRate must not exceed INT16_MAX.
    for (int16_t i = 0; i < kSampleRate / 2; ++i) frames.push_back({i, i});
    return std::make_shared<SoundClip>("ramp", frames);
}

class AudioTest : public EngineTest {
protected:
    SoundSource& Playing(SoundClipPtr clip, bool loop) {
        SoundSource& source = Spawn<SoundSource>();
        source.clip = std::move(clip);
        source.loop = loop;
        source.Play();
        return source;
    }

    // Takes the level of the last frame mixed. The steps must mix at least one frame, because
    // back() needs a non-empty recording.
    int LevelAfter(int steps) {
        Audio::StartRecording();
        RunFrames(steps);
        return Audio::StopRecording().back().left;
    }
};

TEST_F(AudioTest, ARecordingHasEachSoundAtItsEventAtAnyTimeScale) {
    Time::SetScale(0.25f);
    Audio::StartRecording();
    RunSeconds(30);
    // 8000 at half volume is mixed as 4000, and the time scale of 0.25 must not shift the sound
    // from second 30.
    Audio::PlayOnce(Steady(8000, 100), 0.5f);
    RunSeconds(1);

    const std::vector<SoundFrame> mix = Audio::StopRecording();
    const auto onset = std::ranges::find(mix, SoundFrame{4000, 4000});
    EXPECT_NEAR(mix.size(), 31 * kSampleRate, 1);
    EXPECT_NEAR(onset - mix.begin(), 30 * kSampleRate, 1);
    EXPECT_EQ(std::ranges::count(mix, SoundFrame{}), std::ssize(mix) - 100);
    ASSERT_EQ(Audio::Played().size(), 1u);
    EXPECT_NEAR(Audio::Played()[0].seconds, 30.0, 1e-3);
}

TEST_F(AudioTest, APileOfLoudSoundsStaysUnderTheCeilingAndTheLevelComesBack) {
    Audio::StartRecording();
    Playing(Steady(1000), true);
    // Twenty clips at INT16_MIN add up to about -655000, far beyond what a frame can hold.
    for (int i = 0; i < 20; ++i) Audio::PlayOnce(Steady(INT16_MIN, 2000));
    RunSeconds(2);

    const std::vector<SoundFrame> mix = Audio::StopRecording();
    EXPECT_NEAR(std::ranges::min(mix, {}, &SoundFrame::left).left, -Mixer::kCeiling * INT16_MAX, 1);
    EXPECT_NEAR(mix.back().left, 1000, 2);
}

TEST_F(AudioTest, AnUnheardSourceKeepsItsPlaceThroughPauseLoopAndStop) {
    SoundSource& source = Playing(Ramp(), true);
    // The ramp lasts 30 steps, so 35 steps end 5 steps into its second round. The 7 paused steps
    // do not count, and 2 more after Play make 7.
    RunFrames(35);
    source.Pause();
    RunFrames(7);
    EXPECT_TRUE(source.IsPaused());
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    EXPECT_NEAR(LevelAfter(2), 7 * kFramesPerStep, 2);

    // Stop rewinds even a paused source, so Play counts from the start of the clip again.
    source.Pause();
    source.Stop();
    source.Play();
    EXPECT_NEAR(LevelAfter(2), 2 * kFramesPerStep, 2);
}

TEST_F(AudioTest, ASourceEndsWithItsClipOrItsObject) {
    SoundSource& once = Playing(Ramp(), false);
    SoundSource& looping = Playing(Steady(1000), true);
    RunFrames(29);
    EXPECT_TRUE(once.IsPlaying());
    RunFrames(2);
    EXPECT_FALSE(once.IsPlaying());

    looping.Self().Destroy();
    EXPECT_EQ(LevelAfter(3), 0);
}

TEST_F(AudioTest, VolumeChangesAndStopsDoNotClick) {
    Audio::StartRecording();
    SoundSource& source = Playing(Steady(20000), true);
    RunFrames(2);
    source.SetVolume(0.5f);
    RunFrames(2);
    source.Stop();
    RunFrames(2);

    const std::vector<SoundFrame> mix = Audio::StopRecording();
    // One step after the change the volume has settled at exactly half of 20000. Neighbouring
    // frames may differ by 100 at most, so the change is spread over at least 100 frames.
    EXPECT_EQ(mix[3 * kFramesPerStep].left, 10000);
    EXPECT_EQ(mix.back().left, 0);
    const auto jumps = [](SoundFrame a, SoundFrame b) { return std::abs(a.left - b.left) > 100; };
    EXPECT_TRUE(std::ranges::adjacent_find(mix, jumps) == mix.end());
}

TEST_F(AudioTest, ThePausedApplicationIsSilentAndGoesOnWhereItWas) {
    Playing(Ramp(), false);
    RunFrames(3);
    run->SetPaused(true);
    EXPECT_EQ(LevelAfter(5), 0);
    // A second is longer than the clip, so a source that ran on during the pause would have ended
    // by now.
    RunSeconds(1);
    run->SetPaused(false);
    EXPECT_NEAR(LevelAfter(1), 4 * kFramesPerStep, 2);
}

TEST_F(AudioTest, WithoutADeviceNothingIsReadAndSourcesPlayOn) {
    Log::Capture log;
    setenv("SDL_AUDIODRIVER", "none", 1);
    const SoundClipPtr missing = Audio::Clip("missing");
    Audio::OpenDevice();
    unsetenv("SDL_AUDIODRIVER");
    Audio::PlayOnce(missing);

    EXPECT_TRUE(Playing(Ramp(), true).IsPlaying());
    EXPECT_EQ(log.warnings.size(), 1u);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(AudioTest, ADamagedFileIsReportedOnceAndIsSilent) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "ramp.wav";
    const SoundClipPtr ramp = Ramp();
    ASSERT_TRUE(WaveFile::Write(file, ramp->Frames()));
    EXPECT_TRUE(std::ranges::equal(WaveFile::Read(file).value(), ramp->Frames()));

    // Load and Play both meet the cut file, but just one error may be logged.
    std::filesystem::resize_file(file, 1000);
    Log::Capture log;
    const auto clip = std::make_shared<SoundClip>("ramp", file);
    clip->Load();
    EXPECT_FALSE(Playing(clip, true).IsPlaying());
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("ramp.wav")));
}

}  // namespace
}  // namespace engine
