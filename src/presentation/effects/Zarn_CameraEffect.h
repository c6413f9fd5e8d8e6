// The shake of a player's camera, and the vignette of a hit. Both are off once the game is over.
#pragma once

#include "foundation/Common.h"
#include "presentation/CameraShakeType.h"

class Zarn_CameraEffect : public Component {
public:
    bool isShakePlaying = false;
    bool isSaturating = false;
    float duration = 0;
    float magnitude = 0;

    void SetShakeType(CameraShakeType shakeType);
    // Ends at once while another shake or a scripted shot runs.
    Routine Shake();
    void SetVignette(const Color& newColor);
    void VignetteOff() const;

private:
    Routine FadeVignette();
};
