// Counts down the wait until the next rewarded ad. It lasts for the run, because the server sets it at sign-in.
#pragma once

#include <string>

#include "foundation/Common.h"

class AdCharge : public Component {
public:
    static inline Ref<AdCharge> instance;

    bool isTimerPlaying = false;
    // A float would drift over so many frames, and the server refuses an ad that comes early.
    double remainSecond = 0;

    void SetTimer(double seconds);
    std::string ToString() const;

private:
    void OnWake() override;
    void OnUpdate() override;
};
