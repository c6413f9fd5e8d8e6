// A robot's voice.
#pragma once

#include "engine/audio/AudioSource.h"
#include "foundation/Common.h"

class Zarn_RobotAudioController : public Component {
public:
    static void Describe(Description<Zarn_RobotAudioController>& type);

    Ref<AudioClip> attack, movement, dodge, death, victory, lose, hit, stun, select, guard, doubleAttack;
    Ref<AudioSource> audio;

    void SetDefaultVolume() const { SetVolumeMult(1); }
    void SetVolumeMult(float mult) const;
    void PlayOneShot(Ref<AudioClip> clip, float VolumeMult = 1) const;
    // By the name of its field, or "win". Empty for any other name.
    Ref<AudioClip> ClipNamed(std::string_view clipName) const;
    // For the events of the models' clips.
    void ModelSoundPlay(const std::string& clipName) { PlayOneShot(ClipNamed(clipName)); }

private:
    void OnWake() override { audio = sceneObject->Add<AudioSource>(); }
};
