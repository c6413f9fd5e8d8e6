// Drives one robot, a frame at a time, through one piece of its turn.
#pragma once

class StateMachine;

class BaseController {
public:
    explicit BaseController(StateMachine& fsm) : fsm_(fsm) {}
    virtual ~BaseController() = default;

    virtual void Update(float deltaTime) = 0;

protected:
    StateMachine& fsm_;
};
