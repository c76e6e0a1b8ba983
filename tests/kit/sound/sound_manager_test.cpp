/*
 * Drives the game's real sound manager, as the content code builds it, through effects, random
 * lists, music fades, muffling and muting. Effects are judged by what Audio records as played,
 * music by the volume and the playing or paused state of the two sources. Time passes just when a
 * test runs frames, so each wait picks a moment inside or after a fade.
 */
#include "kit/sound/sound_manager.h"

#include <set>

#include "content/sound/sound_content.h"
#include "engine/audio/audio.h"
#include "kit/save/save_manager.h"
#include "kit/sound/main_menu_music.h"
#include "kit/sound/sound_list.h"
#include "support/engine_test.h"

namespace Volley {
namespace {

// The volume a music track has once its fade-in is over.
constexpr float kLevel = 0.6f;
// Slightly longer than a whole fade, so a wait of this length sees the end state.
constexpr float kPastFade = 2.1f;

class SoundManagerTest : public EngineTest {
protected:
    // Members are initialised before this body runs, so the manager already exists in these first
    // frames.
    SoundManagerTest() { RunFrames(); }

    std::set<std::string> ClipsDrawnFrom(std::string_view list) {
        Audio::ClearPlayed();
        // A hundred draws make it practically certain that each clip that can be drawn turns up.
        // The set drops the repeats and sorts the names, which lets ElementsAre compare them in a
        // fixed order.
        for (int i = 0; i < 100; ++i) sound.PlayRandomFromList(list);
        std::set<std::string> clips;
        for (const PlayedSound& played : Audio::Played()) clips.insert(played.clip);
        return clips;
    }

    // Must stay declared before main and shop, which are initialised from it.
    SoundManager& sound = content::AddSoundManager(Object::Create("App"));
    SoundSource& main = *sound.mainMusicSound;
    SoundSource& shop = *sound.shopMusicSound;
};

TEST_F(SoundManagerTest, EffectsFollowTheProfileAndUnknownNamesAreSilent) {
    Log::Capture log;
    // Leaves no entry in Played, where the two Smash calls account for both, and logs no warning.
    sound.PlayOnce("None");
    sound.PlayOnce("Smash");
    VARNOKGameKit::SaveManager::currentSave->soundsEnabled = false;
    sound.MuteAudio();
    sound.UnmuteAudio();
    // With sounds disabled in the profile the effect is still played, but at volume zero, so it
    // counts as the second entry. The music keeps its level, as the check on shop shows.
    sound.PlayOnce("Smash");

    const float modifier = std::ranges::find(sound.sounds, "Smash", &SoundManager::SoundEffect::name)->volumeModifier;
    ASSERT_EQ(Audio::Played().size(), 2u);
    EXPECT_FLOAT_EQ(Audio::Played()[0].volume, kLevel * modifier);
    EXPECT_EQ(Audio::Played()[1].volume, 0.0f);
    EXPECT_EQ(sound.backgroundSound->Volume(), 0.0f);
    EXPECT_EQ(shop.Volume(), kLevel);
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

// Three entries give the first two, one entry gives itself, and an empty list plays nothing. The
// exception for a single entry keeps such a list from falling silent.
TEST_F(SoundManagerTest, AListPlaysEveryEntryButItsLast) {
    Log::Capture log;
    auto& entries = sound.soundLists.front()->Sounds;
    entries.resize(3);
    EXPECT_THAT(ClipsDrawnFrom("Sifflet"), testing::ElementsAre("whistle_1", "whistle_2"));
    entries.resize(1);
    EXPECT_THAT(ClipsDrawnFrom("Sifflet"), testing::ElementsAre("whistle_1"));
    entries.clear();
    EXPECT_THAT(ClipsDrawnFrom("Sifflet"), testing::IsEmpty());

    sound.PlayRandomFromList("Gong");
    // The one warning comes from the unknown name; the emptied list logged none.
    EXPECT_THAT(log.warnings, testing::ElementsAre("Sound List: Gong not found!"));
}

TEST_F(SoundManagerTest, TracksCrossFadeOnceHoweverOftenTheyAreAskedFor) {
    sound.PlayMainMusic();
    RunSeconds(kPastFade);
    sound.PlayShopMusic();
    RunSeconds(1);
    // After one second three quarters of the change is done: main has gone from 0.6 to 0.15 and
    // shop from 0 to 0.45.
    EXPECT_NEAR(main.Volume(), 0.25f * kLevel, 0.01f);
    EXPECT_NEAR(shop.Volume(), 0.75f * kLevel, 0.01f);

    // Must not restart the running fade. That fade is over after 1 + 1.1 seconds, while one begun
    // here would still be under way at the checks.
    sound.PlayShopMusic();
    RunSeconds(1.1f);
    EXPECT_TRUE(main.IsPaused());
    EXPECT_EQ(main.Volume(), 0.0f);
    EXPECT_EQ(shop.Volume(), kLevel);
}

TEST_F(SoundManagerTest, SwitchingBackDuringAFadeEndsWithOneTrack) {
    sound.PlayMainMusic();
    RunSeconds(0.5f);
    sound.PlayShopMusic();
    RunSeconds(0.5f);
    sound.PlayMainMusic();
    RunSeconds(kPastFade);
    EXPECT_TRUE(main.IsPlaying());
    EXPECT_EQ(main.Volume(), kLevel);
    EXPECT_TRUE(shop.IsPaused());
}

TEST_F(SoundManagerTest, TheStoppedTrackStartsAgainDuringOrAfterItsFade) {
    sound.PlayMainMusic();
    // The first round stops the music for half a second, so it is asked for again while still
    // fading out; the second waits until it has stopped. A stopped track is not paused, unlike one
    // that was faded out for another track.
    for (const float wait : {0.5f, kPastFade}) {
        sound.StopMusic(false);
        RunSeconds(wait);
        EXPECT_EQ(main.IsPlaying(), wait < kPastFade);
        EXPECT_FALSE(main.IsPaused());
        sound.PlayMainMusic();
        RunSeconds(kPastFade);
        EXPECT_TRUE(main.IsPlaying());
        EXPECT_EQ(main.Volume(), kLevel);
    }
}

TEST_F(SoundManagerTest, TheMainMusicCanBeSkippedOnce) {
    sound.DoNotPlayMusicNextTime();
    sound.PlayMainMusic();
    EXPECT_FALSE(main.IsPlaying());
    sound.PlayMainMusic();
    EXPECT_TRUE(main.IsPlaying());
}

TEST_F(SoundManagerTest, MufflingLowersTheCurrentTrackIfThereIsOne) {
    // No track is current yet, so there is nothing to lower and the call must simply pass.
    sound.SetMuffledVolume(true);
    sound.PlayMainMusic();
    RunSeconds(0.5f);
    // Comes in the middle of the fade-in, which must give way to the muffled level of 0.18, or 0.3
    // times kLevel.
    sound.SetMuffledVolume(true);
    RunSeconds(kPastFade);
    EXPECT_FLOAT_EQ(main.Volume(), 0.18f);
    sound.SetMuffledVolume(false);
    RunSeconds(kPastFade);
    EXPECT_EQ(main.Volume(), kLevel);
}

TEST_F(SoundManagerTest, MutingDuringACrossFadeIsSilentAtOnceAndStaysSo) {
    sound.PlayMainMusic();
    RunSeconds(kPastFade);
    sound.PlayShopMusic();
    RunSeconds(0.5f);
    sound.MuteAudio();
    // The first check comes right after muting. The second comes after the cross-fade would have
    // ended, when a fade still running would have raised shop again.
    for (const float wait : {0.1f, kPastFade}) {
        RunSeconds(wait);
        EXPECT_EQ(main.Volume() + shop.Volume(), 0.0f);
    }
    sound.UnmuteAudio();
    EXPECT_FALSE(main.IsPlaying());
    EXPECT_TRUE(shop.IsPlaying());
}

TEST_F(SoundManagerTest, TheMenuTakesTheListenerAndEndsTheAmbientLoop) {
    sound.PlayAmbient();
    EXPECT_TRUE(sound.backgroundSound->IsPlaying());
    MainMenuMusic& menu = Spawn<MainMenuMusic>();
    // Has to be set before the first frame, in which the menu passes it on to the sound manager.
    menu.soundPosition = menu.Self();
    RunFrames();
    EXPECT_FALSE(sound.backgroundSound->IsPlaying());
    EXPECT_TRUE(sound.cameraTransform == menu.soundPosition);
}

}  // namespace
}  // namespace Volley
