// The daily batteries of those who own the battery package.
#pragma once

#include "foundation/ui/UIBase.h"

// Closing it, in whatever way, asks the server for the benefit.
class BenefitAlarm_Popup : public UI_Popup {
public:
    void Init() override;
    void OnClose() override;
};

// The server's answer.
class GetBenefit_Popup : public UI_Popup {
public:
    void Init() override;
};
