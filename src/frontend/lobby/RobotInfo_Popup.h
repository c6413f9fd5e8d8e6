// Who builds the chosen robot, and where it is at home.
#pragma once

#include "foundation/ui/UIBase.h"
#include "wire/GameTypes.h"

class RobotInfo_Popup : public UI_Popup {
public:
    void Init() override;
    void SetInfo(RobotType type) const;
};
