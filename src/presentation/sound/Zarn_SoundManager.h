// The one place for music and sound effects. It lives for the whole run.
#pragma once

#include "engine/audio/AudioSource.h"
#include "foundation/Common.h"
#include "foundation/Define.h"

namespace engine {
class Template;
}

class Zarn_SoundManager : public Component {
public:
    static void Describe(Description<Zarn_SoundManager>& type);

    static inline Ref<Zarn_SoundManager> S;

    Ref<AudioSource> bgm;
    Ref<AudioSource> environmentSound;
    Ref<Template> audioSourcePrefab;
    std::vector<Ref<AudioSource>> sounds;
    float musicVolume = 0;
    float soundVolume = 0;

    // Loads the clip and plays it once when it has come. Does nothing without the service.
    static void Play(const std::string& address);
    // Takes over the clip's load, and releases it when the sound has ended.
    void RequestSoundPlay(Ref<AudioClip> clip, bool isLoop = false, float delayTime = 0);

    // The map's music and its ambience.
    void ChangeBGM(Define::MapType mapType);
    // Takes over the clip's load.
    void ChangeBGM(Ref<AudioClip> newClip);
    void StopBGM() const { bgm->Stop(); }

    void OnChangedMusicVolume(float value);
    void OnChangedSoundVolume(float value);

private:
    void OnWake() override;
    Routine DelayedSoundPlay(Ref<AudioClip> clip, bool isLoop, float delayTime);
    void StartSound(Ref<AudioClip> clip, bool isLoop, Ref<SceneObject> parent);
    void LoadInto(Ref<AudioSource> source, const std::string& address);
    void ReleaseMusic();
    void ApplyMusicVolume(float value);
    void ApplySoundVolume(float value);

    // Tells a load that other music has been asked for since.
    int musicChanges_ = 0;
};
