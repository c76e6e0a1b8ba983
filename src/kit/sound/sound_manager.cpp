/*
 * Keeps one music track current and fades between tracks, while effects are one-shots looked up by
 * name. The music state is _currentMusic, _currentMusicStopped and two tweens, one for the track
 * coming in and one for the track going out. OnCreate copies the effects into the dictionary that
 * PlayOnce searches, so later changes to sounds don't reach it.
 */
#include "kit/sound/sound_manager.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/assert.h"
#include "kit/save/save_manager.h"
#include "kit/sound/sound_list.h"

namespace Volley {
namespace {

constexpr float kMuffledShare = 0.3f;

}  // namespace

void SoundManager::OnCreate() {
    Singleton::OnCreate();
    for (const SoundEffect& effect : sounds) {
        const bool isNew = soundDictionary.emplace(effect.name, effect).second;
        ENSURE(isNew, "two sounds share a name");
    }
}

void SoundManager::SetMusicVolume(float volume) {
    // A fade left running would carry its track back to the old level.
    _musicFadeIn.Kill();
    // Finishing the fade-out, rather than killing it, lets the outgoing track reach its pause or
    // stop.
    _musicFadeOut.Complete();
    _musicVolume = musicVolume * volume;
    for (const auto& source : {mainMusicSound, shopMusicSound, matchmakingMusicSound}) source->SetVolume(_musicVolume);
}

void SoundManager::SetSFXVolume(float volume) {
    _sfxVolume = backgroundVolume * volume;
    backgroundSound->SetVolume(_sfxVolume);
}

void SoundManager::MuteAudio() {
    SetMusicVolume(0.0f);
    SetSFXVolume(0.0f);
}

void SoundManager::UnmuteAudio() {
    const auto& profile = *VARNOKGameKit::SaveManager::currentSave;
    SetMusicVolume(profile.musicEnabled ? 1.0f : 0.0f);
    SetSFXVolume(profile.soundsEnabled ? 1.0f : 0.0f);
}

void SoundManager::PlayOnce(std::string_view name) const {
    if (const auto found = soundDictionary.find(name); found != soundDictionary.end()) Play(found->second);
}

void SoundManager::PlayRandomFromList(std::string_view name) const {
    const auto list = std::ranges::find_if(soundLists, [&](const auto& each) { return each->Self().name == name; });
    if (list == soundLists.end()) return Log::Warning("Sound List: {} not found!", name);
    const std::vector<SoundEffect>& entries = (*list)->Sounds;
    // The upper bound is left out of the draw: four entries give 0 to 2, and a single one gives 0.
    if (!entries.empty()) Play(entries[Random::Decor().Int(0, static_cast<int>(entries.size()) - 1)]);
}

void SoundManager::Play(const SoundEffect& effect) const {
    Audio::PlayOnce(effect.audioClip, _sfxVolume * effect.volumeModifier);
}

void SoundManager::PlayMainMusic() {
    // Skips one call at most after DoNotPlayMusicNextTime, since the exchange sets the flag again.
    if (std::exchange(_playMusicNextTime, true)) PlayMusic(*mainMusicSound);
}

void SoundManager::PlayMusic(SoundSource& source) {
    if (_currentMusic != source) {
        // Must run before _currentMusic changes, as it fades out whichever track that names.
        StopMusic(true);
    } else if (_currentMusicStopped) {
        // The pending end of this fade would pause or stop the very track that is being resumed.
        _musicFadeOut.Kill();
    } else {
        return;
    }
    _currentMusic = source;
    _currentMusicStopped = false;
    // A silent track rises from zero; one caught in mid-fade rises from its present level.
    if (!source.IsPlaying()) source.SetVolume(0.0f);
    _musicFadeIn = FadeMusicTo(_musicVolume);
    source.Play();
}

void SoundManager::StopMusic(bool pause) {
    if (!_currentMusic) return;
    _musicFadeIn.Kill();
    _musicFadeOut.Complete();
    _currentMusicStopped = true;
    // The track is captured by value because _currentMusic may name another one when the fade
    // ends.
    _musicFadeOut =
        FadeMusicTo(0.0f).OnComplete([source = _currentMusic, pause] { pause ? source->Pause() : source->Stop(); });
}

void SoundManager::SetMuffledVolume(bool enabled) {
    if (_musicVolume == 0.0f || !_currentMusic || _currentMusicStopped) return;
    _musicFadeIn.Kill();
    // At a music level of 0.6, muffling fades to 0.18.
    _musicFadeIn = FadeMusicTo(enabled ? _musicVolume * kMuffledShare : _musicVolume).Ease(Ease::OutCubic);
}

Tween SoundManager::FadeMusicTo(float volume) const {
    SoundSource& source = *_currentMusic;
    return Tween::Value(source, source.Volume(), volume, musicChangeDuration,
                        [&source](float level) { source.SetVolume(level); });
}

}  // namespace Volley
