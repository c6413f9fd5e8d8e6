/*
 * Keeps the sound options in memory and in the settings store, and passes them to the option
 * panels after each scene load. Waking claims the single instance, takes over the stored volumes
 * and only then listens for scenes.
 */
#include "foundation/options/GameOption.h"

#include "engine/content/Description.h"
#include "foundation/options/LocalSettings.h"
#include "foundation/util/SingleInstance.h"
#include "presentation/sound/Zarn_GameOptionPanel.h"
#include "presentation/sound/Zarn_SoundManager.h"

REGISTER_TYPE(GameOption, Component);

void GameOption::SetMusicVolume(float volume) {
    musicVolume_ = volume;
    Settings::SetFloat(SettingKey::kMusicVolume, volume);
}

void GameOption::SetSoundVolume(float volume) {
    soundVolume_ = volume;
    Settings::SetFloat(SettingKey::kSoundVolume, volume);
}

std::vector<Ref<Zarn_GameOptionPanel>> GameOption::FindOptionPanel() {
    // Inactive panels are included, so that a closed one has the current values before it is
    // opened.
    return Scenes::FindAll<Zarn_GameOptionPanel>(Inactive::Include);
}

void GameOption::OnWake() {
    if (!ClaimPersistentInstance(S, this)) return;
    Application::SetTargetFrameRate(Time::kFramesPerSecond);
    // Going through the setter also writes the value back, so a first run stores the default of 1.
    SetSoundVolume(LocalSettings::SoundVolume());
    SetMusicVolume(LocalSettings::MusicVolume());
    Scenes::Loaded().Add(this, [this](const std::string& /*scene*/) { SceneChanged(); });
}

void GameOption::SceneChanged() const {
    if (Zarn_SoundManager::S) Zarn_SoundManager::S->sounds.clear();
    for (const Ref<Zarn_GameOptionPanel>& panel : FindOptionPanel())
        panel->Init(isOn60Frame, musicVolume_, soundVolume_);
}
