// STUB
#pragma once

#include "foundation/Common.h"

class CustomRoomManagement : public Component {
public:
    void SendCreateRoomRequest() {}
};
