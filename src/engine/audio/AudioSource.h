// Sound. Whether a source is playing follows the game's clock, so logic runs the same with no sound device.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {

struct Voice;

// An Ogg Vorbis file, decoded while it plays. Releasing a clip does not cut off what is playing.
class AudioClip : public Asset {
public:
    void ReadFile(const std::string& path) override;

    float Seconds() const { return seconds_; }
    const std::shared_ptr<const std::string>& Encoded() const { return encoded_; }

private:
    std::shared_ptr<const std::string> encoded_;
    float seconds_ = 0;
};

// Falls silent when it is disabled, deactivated or destroyed.
class AudioSource : public Component {
public:
    static void Describe(Description<AudioSource>& type);

    Ref<AudioClip> clip;
    bool loop = false;
    bool playOnEnable = false;

    float Volume() const { return volume_; }
    // Also changes what is playing.
    void SetVolume(float volume);

    // From the clip's beginning. With no clip, nothing plays.
    void Play();
    // On top of whatever this source is playing.
    void PlayOneShot(Ref<AudioClip> oneShot, float volumeScale = 1);
    void Stop();
    bool IsPlaying() const;

private:
    struct Sound {
        std::shared_ptr<Voice> voice;
        float volumeScale;
        Time::FrameNumber endFrame;
        bool isOneShot;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Begin(const AudioClip& sound, float volumeScale, bool isOneShot);

    float volume_ = 1;
    std::vector<Sound> sounds_;
};

// Marks the place from which the game is heard. Sources are not placed in space, so all sound the same from anywhere.
class AudioListener : public Component {};

}  // namespace engine
