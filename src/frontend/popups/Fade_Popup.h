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
    void FadeIn(float time, float delayTime) { StartFade(1, 0, time, delayTime); }
    void FadeOut(float time, float delayTime) { StartFade(0, 1, time, delayTime); }

private:
    void StartFade(float from, float to, float time, float delayTime);
    Routine Fade(float from, float to, float time, float delayTime);

    RoutineHandle fade_;
};
