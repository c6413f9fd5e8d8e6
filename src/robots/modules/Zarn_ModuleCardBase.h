// Module cards, and the three families they fall into. Each card is a component on an object made from its template
// under templates/Modules/.
#pragma once

#include "foundation/Common.h"
#include "robots/Zarn_RobotBehavior.h"
#include "wire/GameTypes.h"

class Zarn_Robot;

enum class SkillType { None, Passive, Active };

// Also the names of the animation states that the attacks play.
enum class AttackType { Attack, Throw, Push, EMP, Teleport, DoubleAttack };

class Zarn_ModuleCardBase : public Component {
public:
    // The values of activeType, as they are sent.
    static constexpr int kPassive = 0;
    static constexpr int kOn = 1;
    static constexpr int kOff = 2;

    static void Describe(Description<Zarn_ModuleCardBase>& type);

    void Initialize(Ref<Zarn_Robot> newOwner);
    // Counts the use, and takes the card off its robot.
    void OnUseCard();

    // The slots call these just before they store the card, and when they take it off.
    virtual void OnPickupModule() {}
    virtual void SetOff() {}

    Card card = Card::NONE;
    SkillType skillType = SkillType::None;
    BehaviourType behaviourType = BehaviourType::None;
    ActiveTime activeTime = ActiveTime::None;
    ModuleType moduleType = ModuleType::Attack;
    Ref<Zarn_Robot> owner;
    // False for the starting cards, which are made outside the deck.
    bool isNeedReturnToDeck = true;
    int activeType = kPassive;
};

// Switched on by the player, and carried out in place of the plain attack.
class IActiveModuleCard : public Zarn_ModuleCardBase {
public:
    void SetOn() { activeType = kOn; }
    void SetOff() override { activeType = kOff; }
    virtual AttackType GetAttackType() const = 0;
};

// Acts by itself for as long as it is held.
class IAddOnsModule : public Zarn_ModuleCardBase {};

// Fired at the end of the robot's move, from the round after its pickup on.
class Zarn_ExtraModuleCard : public Zarn_ModuleCardBase {
public:
    void OnPickupModule() override { ExtraModuleCardInit(); }
    void SetOff() override;
    void ExtraModuleCardInit();
    Zarn_RobotBehavior CreateBehavior(const Zarn_RobotBehavior& curBehavior) const;
    virtual void Activated() = 0;

    bool isCanUse = false;

private:
    Routine DelayedEnterCanUseState();
};
