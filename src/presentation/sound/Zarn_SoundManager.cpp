/*
 * Plays music, ambience and sound effects from one persistent instance, S. Music runs on two
 * standing sources, bgm and environmentSound: a change of music stops and empties both, and a
 * counter lets a late load find out that it is no longer wanted. A sound effect gets a new source
 * from audioSourcePrefab instead, and is kept in sounds so that a later change of volume can still
 * reach it. The static Play has no effect until OnWake has claimed S.
 */
#include "presentation/sound/Zarn_SoundManager.h"

#include <map>

#include "engine/content/Description.h"
#include "engine/content/Template.h"
#include "engine/ui/Ui.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/GameOption.h"
#include "foundation/options/LocalSettings.h"
#include "foundation/util/SingleInstance.h"

namespace {

// Music at its slider's full value would drown the effects.
constexpr float kMusicShare = 0.55F;

struct MapSounds {
    const char* music;
    const char* ambience;
};

// Tokyo has no ambience. A map type without a row here is silent, because ChangeBGM has already
// released the old music when it looks it up.
const std::map<Define::MapType, MapSounds> kMapSounds{
    {Define::MapType::TwinCity, {"TwinCity.mp3", "twincity_Background.mp3"}},
    {Define::MapType::Rome, {"Rome.wav", "roma_Background.mp3"}},
    {Define::MapType::Ruhrgebiet, {"Ruhrgebiet.wav", "factory_Background.mp3"}},
    {Define::MapType::Tokyo, {"Tokyo.wav", nullptr}},
};

}  // namespace

REGISTER_TYPE(Zarn_SoundManager, Component);

void Zarn_SoundManager::Describe(Description<Zarn_SoundManager>& type) {
    type.Field("bgm", &Zarn_SoundManager::bgm)
        .Field("environmentSound", &Zarn_SoundManager::environmentSound)
        .Field("audioSourcePrefab", &Zarn_SoundManager::audioSourcePrefab);
}

void Zarn_SoundManager::OnWake() {
    if (!ClaimPersistentInstance(S, this)) return;
    // The Apply methods, because the OnChanged ones would also hand GameOption values that have
    // just been read from the settings.
    ApplyMusicVolume(LocalSettings::MusicVolume());
    ApplySoundVolume(LocalSettings::SoundVolume());
}

void Zarn_SoundManager::Play(const std::string& address) {
    if (!S) return;
    Managers::Resource().LoadAsync<AudioClip>(address, S, [](Ref<AudioClip> clip) { S->RequestSoundPlay(clip); });
}

// Only a delay of exactly 0 starts the sound within this call and under this object. Any other
// delay goes through the routine, which gives the source no parent.
void Zarn_SoundManager::RequestSoundPlay(Ref<AudioClip> clip, bool isLoop, float delayTime) {
    if (delayTime == 0) {
        StartSound(clip, isLoop, sceneObject);
    } else {
        StartRoutine(DelayedSoundPlay(clip, isLoop, delayTime));
    }
}

Routine Zarn_SoundManager::DelayedSoundPlay(Ref<AudioClip> clip, bool isLoop, float delayTime) {
    co_await WaitSeconds(delayTime);
    // Outside the service, so it ends with the scene in which it starts.
    StartSound(clip, isLoop, nullptr);
}

void Zarn_SoundManager::StartSound(Ref<AudioClip> clip, bool isLoop, Ref<SceneObject> parent) {
    const Ref<AudioSource> source = audioSourcePrefab->Instantiate(parent)->Get<AudioSource>();
    source->loop = isLoop;
    source->clip = clip;
    // Read at the start of the sound, so a delayed one follows a slider that was moved during its
    // delay.
    source->SetVolume(soundVolume);
    source->Play();
    sounds.push_back(source);
}

void Zarn_SoundManager::ChangeBGM(Define::MapType mapType) {
    // Comes before both loads, since LoadInto notes the count that this call raises.
    ReleaseMusic();
    const auto found = kMapSounds.find(mapType);
    if (found == kMapSounds.end()) return;
    LoadInto(bgm, std::string("Assets/_SFX/BGMS/") + found->second.music);
    if (const char* ambience = found->second.ambience) {
        LoadInto(environmentSound, std::string("Assets/_SFX/ZARN_Soundsource_20200623/BackgroundSound/") + ambience);
    }
}

void Zarn_SoundManager::ChangeBGM(Ref<AudioClip> newClip) {
    // Silences the ambience too, and outdates a map's load that is still on its way and would
    // otherwise replace newClip.
    ReleaseMusic();
    bgm->clip = newClip;
    bgm->Play();
}

void Zarn_SoundManager::LoadInto(Ref<AudioSource> source, const std::string& address) {
    Managers::Resource().LoadAsync<AudioClip>(address, this,
                                              [this, source, asked = musicChanges_](Ref<AudioClip> clip) {
                                                  // Asked holds the count at the time of the request.
                                                  // If Rome is requested at count 1 and Tokyo at count
                                                  // 2, Rome's clip finds that 1 is not 2 and is
                                                  // released instead of playing over Tokyo's.
                                                  if (asked != musicChanges_) {
                                                      Managers::Resource().Release(clip);
                                                      return;
                                                  }
                                                  source->clip = clip;
                                                  source->Play();
                                              });
}

void Zarn_SoundManager::ReleaseMusic() {
    ++musicChanges_;
    for (const Ref<AudioSource>& source : {bgm, environmentSound}) {
        source->Stop();
        // The exchange empties the source as it hands over the clip, so a second call cannot
        // release the same clip again.
        Managers::Resource().Release(std::exchange(source->clip, nullptr));
    }
}

void Zarn_SoundManager::OnChangedMusicVolume(float value) {
    ApplyMusicVolume(value);
    GameOption::S->OnChangedMusicVolume(value);
}

void Zarn_SoundManager::OnChangedSoundVolume(float value) {
    ApplySoundVolume(value);
    GameOption::S->OnChangedSoundVolume(value);
}

void Zarn_SoundManager::ApplyMusicVolume(float value) {
    // Holds the scaled value, not the slider's: a slider at 0.8 gives 0.44.
    musicVolume = value * kMusicShare;
    bgm->SetVolume(musicVolume);
    environmentSound->SetVolume(musicVolume);
}

void Zarn_SoundManager::ApplySoundVolume(float value) {
    soundVolume = value;
    Ui::SetClickVolume(value);
    for (const Ref<AudioSource>& source : sounds) {
        // A sound without a parent goes with its scene, so its entry may be empty by now.
        if (source) source->SetVolume(value);
    }
}
