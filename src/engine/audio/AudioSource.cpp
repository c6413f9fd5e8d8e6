/*
 * Plays clips through voices handed to the mixer and keeps a list of this source's sounds. Play
 * and PlayOneShot both end in Begin, which records an end frame and, if the mixer is open, a
 * voice. IsPlaying looks only at the frames, so its answer does not depend on a device. Voices are
 * shared with the mixer: the source sets their volume and stopped flag, and the mixer plays them
 * out.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <limits>

#include "engine/audio/Mixer.h"
#include "engine/audio/Voice.h"
#include "engine/content/Description.h"
#include "engine/storage/Files.h"

namespace engine {

void AudioClip::ReadFile(const std::string& path) {
    std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) throw ContentError("cannot be read");
    encoded_ = std::make_shared<const std::string>(std::move(*bytes));
    // Opening the stream to measure it also makes a file that is not Ogg Vorbis fail here, at
    // load, and not when it is played.
    seconds_ = Voice::SecondsOf(encoded_);
}

REGISTER_TYPE(AudioListener, Component);
REGISTER_TYPE(AudioSource, Component);

void AudioSource::Describe(Description<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("volume", &AudioSource::SetVolume)
        .Operation("Play", &AudioSource::Play);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    for (const Sound& sound : sounds_) {
        // Each sound keeps its own scale, so the balance between them survives: volume 0.5 with
        // scale 0.8 makes 0.4.
        if (sound.voice) sound.voice->volume = volume_ * sound.volumeScale;
    }
}

void AudioSource::Play() {
    // Only the main sound is replaced; one-shots play on.
    std::erase_if(sounds_, [](const Sound& sound) {
        if (!sound.isOneShot && sound.voice) sound.voice->stopped = true;
        return !sound.isOneShot;
    });
    if (clip) Begin(*clip, 1, false);
}

void AudioSource::PlayOneShot(Ref<AudioClip> oneShot, float volumeScale) {
    if (oneShot) Begin(*oneShot, volumeScale, true);
}

void AudioSource::Stop() {
    for (const Sound& sound : std::exchange(sounds_, {})) {
        if (sound.voice) sound.voice->stopped = true;
    }
}

bool AudioSource::IsPlaying() const {
    return std::any_of(sounds_.begin(), sounds_.end(),
                       [](const Sound& sound) { return Time::Frame() < sound.endFrame; });
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Begin(const AudioClip& sound, float volumeScale, bool isOneShot) {
    // Not IsRunning(): a neighbour that wakes first may play before this source is enabled.
    if (!IsEnabled() || !sceneObject->IsActive()) return;
    // Without this, finished one-shots would pile up in the list until Stop.
    std::erase_if(sounds_, [](const Sound& old) { return Time::Frame() >= old.endFrame; });
    const bool loops = loop && !isOneShot;
    // At frame 100, a clip of 30 frames gets 130 and counts as playing through frame 129. The
    // largest number stands for a loop, which has no end of its own.
    const Time::FrameNumber endFrame =
        loops ? std::numeric_limits<Time::FrameNumber>::max() : Time::Frame() + Time::FramesFor(sound.Seconds());
    std::shared_ptr<Voice> voice;
    if (Mixer::IsOpen()) {
        voice = std::make_shared<Voice>(sound.Encoded(), volume_ * volumeScale, loops);
        Mixer::Add(voice);
    }
    // Recorded even when the voice is null, which is why the other methods test it before use.
    sounds_.push_back({std::move(voice), volumeScale, endFrame, isOneShot});
}

}  // namespace engine
