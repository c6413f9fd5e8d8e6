// A state whose work is one routine. It starts that on the machine, and the next change of state stops it.
#pragma once

#include "foundation/Common.h"

class StateMachine;

class ICoAction {
public:
    virtual Routine CoAction(StateMachine& fsm) const = 0;

protected:
    ~ICoAction() = default;
};
