// The choice of a robot for the tutorial match. Both popups write into the TutorialMatchSetup that is running.
#pragma once

#include "foundation/ui/UIBase.h"

class TutorialCharacterSelect_Popup : public UI_Popup {
public:
    void Init() override;
};

class TutorialCharacterSelectConfirm_Popup : public UI_Popup {
public:
    void Init() override;
};
