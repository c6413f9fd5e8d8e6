// The dark sheet over every scene change.
#pragma once

#include "foundation/ui/UIBase.h"

class Fade_Popup : public UI_Popup {
public:
    bool IsDone = false;
    // Cuts the delay of the running fade short. Starting a fade clears it.
    bool IsStartRightAway = false;

    void Init() override;
    // From dark to clear.
    void FadeIn(float time, float delayTime) { StartFade(CoFadeIn(time, delayTime)); }
    void FadeOut(float time, float delayTime) { StartFade(CoFadeOut(time, delayTime)); }

private:
    void StartFade(Routine fade);
    Routine CoFadeIn(float time, float delayTime) { return Fade(1, 0, time, delayTime); }
    Routine CoFadeOut(float time, float delayTime) { return Fade(0, 1, time, delayTime); }
    Routine Fade(float from, float to, float time, float delayTime);

    RoutineHandle fade_;
};
