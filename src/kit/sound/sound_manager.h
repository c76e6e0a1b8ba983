#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/tween/tween.h"
#include "kit/singleton.h"

namespace Volley {

class SoundList;

// Plays every sound of the game: effects by name, the match's ambient loop and three cross-fading music tracks.
class SoundManager : public VARNOKGameKit::Singleton<SoundManager> {
public:
    struct SoundEffect {
        std::string name;
        SoundClipPtr audioClip;
        float volumeModifier = 1.0f;
    };

    // Names must be unique.
    std::vector<SoundEffect> sounds;
    std::vector<Handle<SoundList>> soundLists;
    Handle<SoundSource> backgroundSound;
    Handle<SoundSource> mainMusicSound;
    Handle<SoundSource> shopMusicSound;
    Handle<SoundSource> matchmakingMusicSound;
    // Scales the effects and the ambient loop.
    float backgroundVolume = 0.6f;
    float musicVolume = 0.6f;
    float overallVolume = 0.85f;
    // Seconds, for every fade.
    float musicChangeDuration = 2.0f;
    // Where the listener stands. Effects sound at that very point, so they are neither panned nor fainter.
    Handle<Object> cameraTransform;

    float MusicVolume() const { return _musicVolume; }
    float SFXVolume() const { return _sfxVolume; }
    // 0 to 1, at once.
    void SetMusicVolume(float volume);
    void SetSFXVolume(float volume);
    void MuteAudio();
    // Both levels as the profile's switches have them.
    void UnmuteAudio();

    // An unknown name plays nothing.
    void PlayOnce(std::string_view name) const;
    // Any entry of the list but its last, unless that is the only one.
    void PlayRandomFromList(std::string_view name) const;
    void PlayRandomFromList(std::string_view name, const Vec3& /*position*/) const { PlayRandomFromList(name); }

    void PlayAmbient() { backgroundSound->Play(); }
    void StopAmbient() { backgroundSound->Stop(); }

    void PlayMainMusic();
    void DoNotPlayMusicNextTime() { _playMusicNextTime = false; }
    void PlayShopMusic() { PlayMusic(*shopMusicSound); }
    void PlayMatchmakingMusic() { PlayMusic(*matchmakingMusicSound); }
    // Fades the track out. A paused track later goes on from where it was.
    void StopMusic(bool pause);
    void SetMuffledVolume(bool enabled);

    void SetSoundPosition(Handle<Object> position) { cameraTransform = position; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override { UnmuteAudio(); }

private:
    void Play(const SoundEffect& effect) const;
    void PlayMusic(SoundSource& source);
    Tween FadeMusicTo(float volume) const;

    std::map<std::string, SoundEffect, std::less<>> soundDictionary;
    bool _playMusicNextTime = true;
    float _musicVolume = 1.0f;
    float _sfxVolume = 1.0f;
    Handle<SoundSource> _currentMusic;
    bool _currentMusicStopped = false;
    Tween _musicFadeIn;
    Tween _musicFadeOut;
};

}  // namespace Volley
