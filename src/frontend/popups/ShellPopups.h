// The small popups that frame the game's screens.
#pragma once

#include "foundation/ui/UIBase.h"

// Asks before leaving: the match if there is one, or else the game.
class Exit_Popup : public UI_Popup {
public:
    void Init() override;

private:
    void OnClickYes();
};

// Takes every touch while a match waits for its snapshot. It keeps its template's depth.
class ReconnectWaitBlock_Popup : public UI_Popup {
public:
    void Init() override;
};

class NetworkError_Popup : public UI_Popup {
public:
    void Init() override;
};

class SessionOver_Popup : public UI_Popup {
public:
    void Init() override;
};

class YesOrNo_Popup : public Component {};
