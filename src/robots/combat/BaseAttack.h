// One attack of one robot, made when it enters the attack state. Each attack event of the clip is one blow.
#pragma once

#include <memory>

#include "arena/Zarn_Tile.h"
#include "robots/combat/HitRecords.h"
#include "robots/modules/Zarn_ModuleCardBase.h"

class AttackData;
class StateMachine;

class BaseAttack {
public:
    // No card means the plain attack.
    BaseAttack(StateMachine& fsm, Ref<Zarn_ModuleCardBase> moduleCard) : fsm_(fsm), moduleCard_(moduleCard) {}
    virtual ~BaseAttack() = default;

    AttackType GetAttackType() const;
    // The first blow uses the card up.
    void AttackHandler(const AttackData& attackData);

    static bool IsAttackBlocking(Ref<SceneObject> hit) { return hit->tag == "Wall"; }
    // Given the order, an EMP's effects grow with its range.
    static void PlayMuzzleEffect(const Zarn_Robot& robot, const AttackData& attackData,
                                 const Zarn_RobotBehavior* behavior = nullptr);

protected:
    virtual void Strike(const AttackData& attackData) = 0;

    Zarn_Robot& Robot() const;
    const Zarn_RobotBehavior& Order() const;
    // The tiles within the order's range, and the last of them.
    TileList Line(const Vector3& direction) const;
    Ref<Zarn_Tile> TargetTile() const;

    virtual AttackInfo CreateAttackInfo(const AttackData& attackData) const;
    virtual void BlinkTiles(const TileList& tiles) const;
    void ReportHit() const;

    StateMachine& fsm_;

private:
    Ref<Zarn_ModuleCardBase> moduleCard_;
    bool isCardUsed_ = false;
};

namespace AttackFactory {
std::unique_ptr<BaseAttack> CreateAttackInstance(StateMachine& fsm, Ref<Zarn_ModuleCardBase> moduleCard);
}
