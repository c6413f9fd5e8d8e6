#pragma once

#include <vector>

#include "foundation/Common.h"

class Zarn_GameOptionPanel;

// Holds the volumes and the frame-rate option for the whole run, and hands them to the option panels of each scene.
class GameOption : public Component {
public:
    static inline Ref<GameOption> S;

    bool isOn60Frame = true;

    float MusicVolume() const { return musicVolume_; }
    float SoundVolume() const { return soundVolume_; }
    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);

    void OnChangedMusicVolume(float value) { SetMusicVolume(value); }
    void OnChangedSoundVolume(float value) { SetSoundVolume(value); }
    void OnChangedFrameRate(bool on) { isOn60Frame = on; }

    static std::vector<Ref<Zarn_GameOptionPanel>> FindOptionPanel();

private:
    void OnWake() override;
    void SceneChanged() const;

    float musicVolume_ = 1;
    float soundVolume_ = 1;
};
