/*
 * Connects an options window's sliders and switches to the stored settings. OnStart copies the
 * stored values into the controls through Init, and the other handlers pass the player's changes
 * on to the sound manager, the game options and the cheat button. isToggleInit tells the frame
 * rate toggle's own setup apart from a press.
 */
#include "presentation/sound/Zarn_GameOptionPanel.h"

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"
#include "foundation/options/GameOption.h"
#include "foundation/options/MatchMode.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "presentation/sound/Zarn_SoundManager.h"

REGISTER_TYPE(Zarn_GameOptionPanel, Component);

void Zarn_GameOptionPanel::Describe(Description<Zarn_GameOptionPanel>& type) {
    type.Field("soundSlider", &Zarn_GameOptionPanel::soundSlider)
        .Field("musicSlider", &Zarn_GameOptionPanel::musicSlider)
        .Field("frameRateControlToggle", &Zarn_GameOptionPanel::frameRateControlToggle)
        .Field("cheatRow", &Zarn_GameOptionPanel::cheatRow)
        .Operation("OnValueChanged", &Zarn_GameOptionPanel::OnValueChanged)
        .Operation("OnToggle60FrameMode", &Zarn_GameOptionPanel::OnToggle60FrameMode)
        .Operation("OnToggleCheat", &Zarn_GameOptionPanel::OnToggleCheat);
}

void Zarn_GameOptionPanel::OnStart() {
    if (cheatRow) cheatRow->SetActive(MatchMode::IsTraining());
    // A panel that is made after its scene has loaded would otherwise never be told the stored values.
    if (const Ref<GameOption> options = GameOption::S) {
        Init(options->isOn60Frame, options->MusicVolume(), options->SoundVolume());
    }
}

void Zarn_GameOptionPanel::Init(bool isOn60Frame, float musicVolume, float soundVolume) {
    isToggleInit = false;
    if (frameRateControlToggle) frameRateControlToggle->SetOn(isOn60Frame);
    // Set here as well as in the handler, so that the player's next press counts even if SetOn
    // sent no notification.
    isToggleInit = true;
    musicSlider->SetValue(musicVolume);
    soundSlider->SetValue(soundVolume);
}

void Zarn_GameOptionPanel::OnValueChanged(Ref<SceneObject> slider) {
    if (!Zarn_SoundManager::S) return;
    const float value = slider->Get<Slider>()->Value();
    // The object's name in the content decides: any slider not called "Sound_Slider" sets the
    // music volume.
    if (slider->name == "Sound_Slider") {
        Zarn_SoundManager::S->OnChangedSoundVolume(value);
    } else {
        Zarn_SoundManager::S->OnChangedMusicVolume(value);
    }
}

void Zarn_GameOptionPanel::OnToggle60FrameMode() {
    // A notification that finds the flag false is swallowed and sets it to true, so the next one
    // counts. The stored option is flipped, not read from the toggle, so the two must start out
    // equal, as Init leaves them.
    if (std::exchange(isToggleInit, true)) GameOption::S->OnChangedFrameRate(!GameOption::S->isOn60Frame);
}

void Zarn_GameOptionPanel::OnToggleCheat() {
    isCheatModeOn = !isCheatModeOn;
    // Changes only the button's alpha. The flag starts out true, so the first press hides it.
    if (Zarn_GMUI::S) Ui::SetAlpha(Zarn_GMUI::S->cheatBtn, isCheatModeOn ? 1 : 0);
}
