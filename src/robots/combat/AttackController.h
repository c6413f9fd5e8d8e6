// Building blocks for attacks that are driven from outside the attack state. The game's own attacks do not need them.
#pragma once

#include "engine/scene/Layers.h"
#include "foundation/Common.h"
#include "presentation/CameraShakeType.h"
#include "robots/modules/Zarn_ModuleCardBase.h"

class StateMachine;

// Turns the robot to its order's direction, and starts an attack's clip.
class AttackController {
public:
    enum class State { None, Prev, Rotation, Attack, Finish };

    AttackController(StateMachine& fsm, AttackType attackType) : fsm_(fsm), attackType_(attackType) {}

    void UpdatePrev();
    void UpdateRotation(float deltaTime);
    static bool IsAttackBlocking(Ref<SceneObject> hit) { return hit->tag == "Wall"; }

    State state = State::None;

private:
    StateMachine& fsm_;
    AttackType attackType_;
};

// A shot that has yet to be cast.
struct Zarn_HitRay {
    Ray ray;
    float rayDistance = 0;
    LayerMask whatIsBot;
    int count = 0;
    CameraShakeType camShakeType = CameraShakeType::None;
    int behaviourPoints = 0;
};
