// The volume sliders and switches of an options window.
#pragma once

#include "foundation/Common.h"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

class Zarn_GameOptionPanel : public Component {
public:
    static void Describe(Description<Zarn_GameOptionPanel>& type);

    Ref<Slider> soundSlider;
    Ref<Slider> musicSlider;
    // May be empty.
    Ref<Toggle> frameRateControlToggle;
    // Holds the cheat button's switch, and is shown only in training. May be empty.
    Ref<SceneObject> cheatRow;
    // False while Init is setting the toggle, whose notification is then no choice of the player's.
    bool isToggleInit = false;
    bool isCheatModeOn = true;

    void Init(bool isOn60Frame, float musicVolume, float soundVolume);
    void OnValueChanged(Ref<SceneObject> slider);
    void OnToggle60FrameMode();
    void OnToggleCheat();

private:
    void OnStart() override;
};
