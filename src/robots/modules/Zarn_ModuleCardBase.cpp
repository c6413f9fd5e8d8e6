/*
 * Ties a card to its robot, books its use and holds an extra card back until behaviours are being
 * selected. Initialize must come first, since OnUseCard works through the owner.
 */
#include "robots/modules/Zarn_ModuleCardBase.h"

#include "engine/content/Description.h"
#include "match/GameController.h"
#include "match/Zarn_GamePlayData.h"
#include "robots/Zarn_Robot.h"
#include "robots/modules/Zarn_ModuleCardExcutor.h"

REGISTER_TYPE(Zarn_ModuleCardBase, Component);
REGISTER_TYPE(IActiveModuleCard, Zarn_ModuleCardBase);
REGISTER_TYPE(IAddOnsModule, Zarn_ModuleCardBase);
REGISTER_TYPE(Zarn_ExtraModuleCard, Zarn_ModuleCardBase);

void Zarn_ModuleCardBase::Describe(Description<Zarn_ModuleCardBase>& type) {
    type.Field("card", &Zarn_ModuleCardBase::card)
        .Field("skillType", &Zarn_ModuleCardBase::skillType)
        .Field("behaviourType", &Zarn_ModuleCardBase::behaviourType)
        .Field("activeTime", &Zarn_ModuleCardBase::activeTime)
        .Field("moduleType", &Zarn_ModuleCardBase::moduleType);
}

void Zarn_ModuleCardBase::Initialize(Ref<Zarn_Robot> newOwner) {
    owner = newOwner;
    // Anything not passive starts switched off.
    activeType = skillType == SkillType::Passive ? kPassive : kOff;
}

void Zarn_ModuleCardBase::OnUseCard() {
    // Each synchronisation hands a shield or an armageddon back to its robot; that is no new use.
    if (GameController::PhaseType() != Define::Phase::Synchronization) {
        Zarn_GamePlayData::S->RenewModuleUsedAndFrequencyUsedByEachRobot(owner->PlayerNumber(), this);
    }
    // Done in every phase, synchronisation included; only the count above is skipped there.
    owner->moduleCardExcutor->DestroyCard(card);
}

void Zarn_ExtraModuleCard::ExtraModuleCardInit() {
    // Ends an earlier wait before starting a new one, so that no two run side by side.
    SetOff();
    StartRoutine(DelayedEnterCanUseState());
}

void Zarn_ExtraModuleCard::SetOff() {
    StopAllRoutines();
    isCanUse = false;
}

Routine Zarn_ExtraModuleCard::DelayedEnterCanUseState() {
    co_await WaitUntil([] { return GameController::PhaseType() == Define::Phase::SelectBehaviour; });
    isCanUse = true;
}

// Takes over only the type of the current behaviour and adds the card's own active time. The other
// fields, such as direction and points, keep their defaults.
Zarn_RobotBehavior Zarn_ExtraModuleCard::CreateBehavior(const Zarn_RobotBehavior& curBehavior) const {
    Zarn_RobotBehavior behavior;
    behavior.behaviourType = curBehavior.behaviourType;
    behavior.activeTime = activeTime;
    return behavior;
}
