// STUB
#pragma once

#include "foundation/ui/UIBase.h"

class LobbyScene_UI : public UI_Scene {
public:
    void RenewExpValue() {}
};
