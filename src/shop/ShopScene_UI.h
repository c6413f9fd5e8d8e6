// STUB
#pragma once

#include "foundation/ui/UIBase.h"

class ShopScene_UI : public UI_Scene {
public:
    void SetGoldCountLabel(float /*count*/) {}
    void SetDiamondCountLabel(float /*count*/) {}
    void SetBatteryCountLabel(int /*count*/) {}
};
