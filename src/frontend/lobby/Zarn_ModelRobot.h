// Stands a robot on show, in the lobby or the result scene, facing the camera.
#pragma once

#include "foundation/Common.h"
#include "wire/GameTypes.h"

class Zarn_ModelRobot : public Component {
public:
    void Init(RobotType robotType);
};
