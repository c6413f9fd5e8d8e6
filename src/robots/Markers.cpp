// Classes that content may name, and that have no part in the rules.
#include "engine/animation/AnimatorController.h"
#include "engine/content/Description.h"
#include "robots/Zarn_Robot.h"
#include "robots/modules/Zarn_ModuleCardBase.h"

namespace {

// Takes its behaviour from Zarn_Robot and adds two fields of its own.
class Zarn_PlayerRobot : public Zarn_Robot {
public:
    void ModuleUseCallback() { moduleInputDone = true; }

    bool moduleInputDone = true;
    int idx = 0;
};

// This class and the empty ones below add nothing to their bases, so content that names one gets
// the base's behaviour.
class CollisionWithModuleBoxDecision : public Component {};
class Zarn_Mine : public Component {};
class Zarn_Module_Mine : public Zarn_ModuleCardBase {};

class AnimationBehaviour : public StateBehaviour {};
class MoveAniHandler : public StateBehaviour {};
class StopAnimationHandler : public StateBehaviour {};

}  // namespace

// The unnamed namespace hides these classes from other source files, so registration is what makes
// them reachable, by name.
REGISTER_TYPE(Zarn_PlayerRobot, Zarn_Robot);
REGISTER_TYPE(CollisionWithModuleBoxDecision, Component);
REGISTER_TYPE(Zarn_Mine, Component);
REGISTER_TYPE(Zarn_Module_Mine, Zarn_ModuleCardBase);
REGISTER_TYPE(AnimationBehaviour, StateBehaviour);
REGISTER_TYPE(MoveAniHandler, StateBehaviour);
REGISTER_TYPE(StopAnimationHandler, StateBehaviour);
