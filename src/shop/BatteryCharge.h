// STUB
#pragma once

#include "foundation/ui/UIBase.h"

class BatteryCharge : public Component {
public:
    struct BatteryChargeTimer {
        void Reset() {}
        bool IsStartTimer() const { return false; }
        std::string ToString() const { return {}; }
    };

    static constexpr int maxBatteryCount = 5;
    static Ref<BatteryCharge> Instance() { return nullptr; }
    static void RegisterTime() {}
    void Init() {}

    BatteryChargeTimer timer;
};
