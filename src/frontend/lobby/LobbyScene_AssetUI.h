// STUB
#pragma once

#include "foundation/ui/UIBase.h"

class LobbyScene_AssetUI : public Component {
public:
    void SetGoldCountLabel(float /*count*/) {}
    void SetDiamondCountLabel(float /*count*/) {}
    void SetBatteryCountLabel(int /*count*/) {}
};
