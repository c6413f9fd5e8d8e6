// Small components that content attaches beside an audio source. No code needs to know them.
#include "engine/content/Description.h"
#include "engine/scene/Scenes.h"
#include "foundation/options/LocalSettings.h"
#include "presentation/sound/Zarn_SoundManager.h"

namespace {

// Ends a sound effect's object once it has fallen silent, but not within its first second.
class Zarn_AudioAutoDestroy : public Component {
    void OnWake() override {
        audio_ = sceneObject->Get<AudioSource>();
        startFrame_ = Time::Frame();
    }

    void OnLateUpdate() override {
        if (Time::Since(startFrame_) < 1 || audio_->IsPlaying()) return;
        std::erase(Zarn_SoundManager::S->sounds, audio_);
        sceneObject->Destroy();
    }

    // Here, so that a sound that is cut off by the end of its scene gives its clip back too.
    void OnDestroy() override { Content::Release(audio_->clip); }

    Ref<AudioSource> audio_;
    Time::FrameNumber startFrame_ = 0;
};
REGISTER_TYPE(Zarn_AudioAutoDestroy, Component);

enum class SoundType { etc, music };

// Gives a source that plays by itself the stored volume, each time its object comes out of a pool too.
class Zarn_SoundController : public Component {
public:
    static void Describe(Description<Zarn_SoundController>& type) {
        type.Field("audio", &Zarn_SoundController::audio).Field("soundType", &Zarn_SoundController::soundType);
    }

    Ref<AudioSource> audio;
    SoundType soundType = SoundType::etc;

private:
    void OnEnable() override {
        if (const Ref<AudioSource> own = sceneObject->Get<AudioSource>()) audio = own;
        if (!audio) return;
        audio->SetVolume(soundType == SoundType::music ? LocalSettings::MusicVolume() : LocalSettings::SoundVolume());
    }
};
REGISTER_TYPE(Zarn_SoundController, Component);

// Keeps its own object's listener the only one: first after a delay, then after every scene load.
class Zarn_AudioListener : public Component {
public:
    static void Describe(Description<Zarn_AudioListener>& type) { type.Field("delay", &Zarn_AudioListener::delay); }

    float delay = 5;
    float elapsedTime = 0;
    bool check = false;

private:
    void OnStart() override {
        Scenes::Loaded().Add(this, [this](const std::string& /*scene*/) { check = false; });
    }

    void OnUpdate() override {
        if (check) return;
        if (elapsedTime < delay) {
            elapsedTime += Time::kStep;
            return;
        }
        for (const Ref<AudioListener>& listener : Scenes::FindAll<AudioListener>()) {
            if (listener->sceneObject != sceneObject) listener->Destroy();
        }
        check = true;
    }
};
REGISTER_TYPE(Zarn_AudioListener, Component);

}  // namespace
