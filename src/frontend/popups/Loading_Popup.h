// The loading screen: a random picture, and a bar that follows the current scene.
#pragma once

#include "foundation/ui/UIBase.h"

class Loading_Popup : public UI_Popup {
public:
    // The address of one of the loading pictures, at random.
    static std::string AnyPicture();

    // The picture has come and the bar runs.
    bool IsInit = false;

    void Init() override;
    void OnClose() override;

private:
    Routine CoRunLoadAnimation();
};
