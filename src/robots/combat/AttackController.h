// Building blocks for attacks that are driven from outside the attack state. The game's own attacks do not need them.
#pragma once

#include "engine/scene/Layers.h"
#include "foundation/Common.h"
#include "presentation/CameraShakeType.h"
#include "robots/combat/BaseAttack.h"
#include "robots/combat/BaseController.h"

// Turns the robot to its order's direction, and starts an attack's clip. Its owner calls the steps itself.
class AttackController : public BaseController {
public:
    enum class State { None, Prev, Rotation, Attack, Finish };

    AttackController(StateMachine& fsm, AttackType attackType) : BaseController(fsm), attackType_(attackType) {}

    void Update(float /*deltaTime*/) override {}
    void UpdatePrev();
    void UpdateRotation(float deltaTime);
    void UpdateAttack() {}
    void UpdateFinish() {}
    void PlayMuzzleEffect(const AttackData& attackData) const;
    static bool IsAttackBlocking(Ref<SceneObject> hit) { return BaseAttack::IsAttackBlocking(hit); }

    State state = State::None;

private:
    AttackType attackType_;
};

// A shot that has yet to be cast.
struct Zarn_HitRay {
    Zarn_HitRay(const Ray& ray, float distance, LayerMask mask, int count, CameraShakeType shake)
        : ray(ray), rayDistance(distance), whatIsBot(mask), count(count), camShakeType(shake) {}
    Zarn_HitRay(const Vector3& origin, const Vector3& direction, float distance, LayerMask mask, int count,
                CameraShakeType shake, int points = 0)
        : Zarn_HitRay({origin, direction}, distance, mask, count, shake) {
        behaviourPoints = points;
    }

    Ray ray;
    float rayDistance;
    LayerMask whatIsBot;
    int count;
    CameraShakeType camShakeType;
    int behaviourPoints = 0;
};
