// What a robot's passive cards have armed, so that a push, a hit or a death need not search the slots.
#pragma once

#include "foundation/Common.h"

class Zarn_ModuleCardExcutor;
class Zarn_Robot;

class Zarn_RobotAddOnsManager {
public:
    static constexpr int kFullShield = 2;

    Zarn_RobotAddOnsManager(Ref<Zarn_ModuleCardExcutor> excutor, Ref<Zarn_Robot> robot);

    int ShieldPoints() const { return shieldPoints_; }
    void SetShieldPoints(int value);

    // Reading these as true disarms the card and plays its sound and effect.
    bool IsHackingOn();
    bool IsHaveBomb();

    void UseAnchorModule();
    // For a dying robot; they do nothing unless the card is armed.
    void UseBombModule();
    void UseDummyGearModule();

    bool isHaveAnchor = false;
    bool IsSteeringNozzleOn = false;
    bool isDodgeOn = false;
    bool isHaveBomb = false;
    bool isHaveSawBlade = false;
    bool isHackingOn = false;
    bool isDummyGearOn = false;

private:
    Ref<Zarn_ModuleCardExcutor> moduleCardExcutor_;
    Ref<Zarn_Robot> owner_;
    int shieldPoints_ = 0;
};
