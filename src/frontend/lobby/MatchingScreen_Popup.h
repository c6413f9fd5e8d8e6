// Covers the game scene while the server looks for opponents.
#pragma once

#include "foundation/ui/UIBase.h"

class MatchingScreen_Popup : public UI_Popup {
public:
    // The count of waiting players.
    Ref<Label> label;

    void Init() override;
    void OnClose() override;
    // Only asks: the server's answer leads back to the lobby. Too late once the match has been found.
    void OnClickMatchingCancelBtn() const;

private:
    void OnFixedUpdate() override;
};
