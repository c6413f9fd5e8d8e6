// STUB
#pragma once

#include "foundation/Common.h"
#include "wire/GameTypes.h"

class Zarn_ModelRobot : public Component {
public:
    void Init(RobotType /*robotType*/) {}
};
