// The plain attack, and those of the eight cards that take its place.
#include "arena/Zarn_PrefabFactory.h"
#include "robots/AnimationEventHandler.h"
#include "robots/Board.h"
#include "robots/Feedback.h"
#include "robots/Zarn_Robot.h"
#include "robots/combat/AttackData.h"
#include "robots/combat/BaseAttack.h"
#include "robots/combat/PowerBeamEffect.h"
#include "robots/fsm/StateMachine.h"
#include "robots/modules/Zarn_TimeBomb.h"

namespace {

using Define::Effects;

// Hits the first robot on the line, unless a wall comes first. A robot that dodges lets the shot pass.
class MeleeAttack : public BaseAttack {
public:
    using BaseAttack::BaseAttack;

protected:
    void Strike(const AttackData& attackData) override {
        const AttackInfo info = CreateAttackInfo(attackData);
        PlayMuzzleEffect(Robot(), attackData);
        for (const Vector3& direction : GetAttackDirections()) {
            BlinkTiles(Line(direction));
            if (attackData.damage != 0) HitTarget(direction, info);
        }
        if (attackData.damage == 0) HitTargetInNoDamage(info);
    }

    void HitTargetInNoDamage(const AttackInfo& info) const {
        for (const Ref<Zarn_Robot>& robot : fsm_.lastAttackRobots) {
            if (robot) robot->GetDamage(info);
        }
    }

    virtual std::vector<Vector3> GetAttackDirections() const { return {Order().direction}; }

    virtual void HitTarget(const Vector3& direction, const AttackInfo& info) {
        const Ref<SceneObject> obstacle = FirstObstacle(direction, info);
        if (!obstacle || IsAttackBlocking(obstacle)) return;
        const auto robot = obstacle->Get<Zarn_Robot>();
        ReportHit();
        robot->GetDamage(info);
        fsm_.lastAttackRobots.push_back(robot);
    }

    // The walls and the living robots on the line, nearest first.
    std::vector<Ref<SceneObject>> Obstacles(const Vector3& direction) const {
        auto objects = Robot().GetHitRobotsInNearestOrder(direction, Order().behaviourPoints);
        std::erase_if(objects, [](Ref<SceneObject> object) {
            const auto robot = object->Get<Zarn_Robot>();
            return robot && robot->fsm->isDead;
        });
        return objects;
    }

    // The wall or robot at which the shot ends. The robots before it dodge.
    Ref<SceneObject> FirstObstacle(const Vector3& direction, const std::optional<AttackInfo>& info) const {
        for (const Ref<SceneObject>& object : Obstacles(direction)) {
            if (IsAttackBlocking(object) || !Dodges(*object->Get<Zarn_Robot>(), info)) return object;
        }
        return nullptr;
    }

    // With a hit record, the robot turns to the attacker as it dodges.
    static bool Dodges(const Zarn_Robot& robot, const std::optional<AttackInfo>& info) {
        if (!robot.addOnsMgr->isDodgeOn) return false;
        if (info) robot.fsm->attackInfo = info;
        robot.fsm->isDodgeAttack = true;
        return true;
    }
};

// Its clip strikes twice.
class DoubleAttack : public MeleeAttack {
public:
    using MeleeAttack::MeleeAttack;

private:
    // There is an achievement for a kill with this card.
    AttackInfo CreateAttackInfo(const AttackData& attackData) const override {
        AttackInfo info = MeleeAttack::CreateAttackInfo(attackData);
        info.moduleInfo = Card::DOUBLEATTACK;
        return info;
    }
};

class CrossFireAttack : public MeleeAttack {
public:
    using MeleeAttack::MeleeAttack;

    const std::vector<Vector3> PlusCross{kForward, kRight, kBack, kLeft};
    const std::vector<Vector3> XCross{Level(kForward + kRight), Level(kRight + kBack), Level(kLeft + kBack),
                                      Level(kForward + kLeft)};

private:
    // By the order's direction, whichever way the robot faces.
    std::vector<Vector3> GetAttackDirections() const override {
        return IsAttackDirDiagonal(Order().direction) ? XCross : PlusCross;
    }

    static bool IsAttackDirDiagonal(const Vector3& face) { return !IsAlongAxis(face); }
};

// Goes through walls and robots alike.
class PernerateAttack : public MeleeAttack {
public:
    using MeleeAttack::MeleeAttack;

private:
    void Strike(const AttackData& attackData) override {
        Feedback::Sound(Sounds::kPernerate);
        MeleeAttack::Strike(attackData);
    }

    void HitTarget(const Vector3& direction, const AttackInfo& info) override {
        for (const Ref<SceneObject>& object : Obstacles(direction)) {
            const auto robot = object->Get<Zarn_Robot>();
            if (!robot || Dodges(*robot, info)) continue;
            ReportHit();
            robot->GetDamage(info);
        }
    }
};

class PowerbeamAttack : public MeleeAttack {
public:
    using MeleeAttack::MeleeAttack;

private:
    void Strike(const AttackData& attackData) override {
        BlinkTiles(Line(Order().direction));
        PlayMuzzleEffect(Robot(), attackData);
        const Ref<SceneObject> object = Zarn_PrefabFactory::S->PopObject(Define::Objects::POWERBEAM);
        if (!object) return;

        const Ref<SceneObject> obstacle = FirstObstacle(Order().direction, std::nullopt);
        if (const auto robot = obstacle ? obstacle->Get<Zarn_Robot>() : nullptr) Push(*robot, attackData);
        const auto beam = object->Get<PowerBeamEffect>();
        beam->onEnd = [object] { Feedback::Return(object); };
        // On a diagonal a wall's own position lies beside the line, so the beam aims past it and stops where it meets
        // it.
        const bool isOnTheLine = obstacle && (!IsAttackBlocking(obstacle) || IsAlongAxis(Order().direction));
        beam->BeamStart(isOnTheLine ? obstacle : TargetTile()->sceneObject,
                        Robot().GetCenterPosition() + fsm_.sceneObject->Forward());
    }

    // A robot that this destroys is still pushed, and explodes where it comes to rest.
    void Push(Zarn_Robot& target, const AttackData& attackData) const {
        const int force = RangeFactor(Order().behaviourPoints);
        ReportHit();
        target.TakeHits(force);
        target.fsm->attackInfo.emplace(Robot().PlayerNumber(), 0, CameraShakeType::PowerBeam, Card::POWERBEAM);
        target.fsm->knockbackInfor.emplace(fsm_.sceneObject, Order().direction, nullptr, force,
                                           attackData.cameraShakeType);
        target.fsm->isKnockback = true;
    }
};

// Stuns the first robot on the line, which loses its cards. It cannot be dodged.
class EMPAttack : public MeleeAttack {
public:
    using MeleeAttack::MeleeAttack;

private:
    void Strike(const AttackData& attackData) override {
        Feedback::Feed(MSG2DEventType::UseEMP, Robot().PlayerNumber());
        BlinkTiles(Line(Order().direction));
        PlayMuzzleEffect(Robot(), attackData, &Order());
        const std::vector<Ref<SceneObject>> obstacles = Obstacles(Order().direction);
        if (const auto robot = obstacles.empty() ? nullptr : obstacles.front()->Get<Zarn_Robot>()) {
            ReportHit();
            robot->fsm->isInActivity = true;
        }
    }

    void BlinkTiles(const TileList& tiles) const override { Feedback::Blink(tiles, BlinkType::Tactic); }
};

// A robot on the chosen tile changes places with the one that teleports.
class Teleport : public BaseAttack {
public:
    using BaseAttack::BaseAttack;

private:
    void Strike(const AttackData& /*attackData*/) override {
        const Vector3 from = fsm_.Position();
        Feedback::Feed(MSG2DEventType::UseTeleport, Robot().PlayerNumber());
        PlayEffect(Robot().Tile());
        Feedback::Sound(Sounds::kTeleport);

        // The computer, standing in for an absent player, selects no tile.
        const Ref<Zarn_Tile> selected = Order().selectTile;
        const Ref<Zarn_Tile> target = selected && selected->tileType != TileType::none ? selected : TargetTile();
        if (const Ref<Zarn_Robot> other = SearchOpponent(target)) other->sceneObject->SetPosition(from);
        fsm_.sceneObject->SetPosition(CentreOf(target, from));
        Feedback::EffectOn(Effects::VFX_Teleport, fsm_.sceneObject);
    }

    static void PlayEffect(Ref<Zarn_Tile> standingTile) {
        Feedback::Effect(Effects::VFX_Teleport, standingTile->Position() + kUp * (Board().tileScale.y * 1.1F));
    }

    Ref<Zarn_Robot> SearchOpponent(Ref<Zarn_Tile> targetTile) const {
        for (const Ref<Zarn_Robot>& robot : targetTile->GetRobotsInTile()) {
            if (robot != fsm_.owner) return robot;
        }
        return nullptr;
    }
};

class ThrowAttack : public BaseAttack {
public:
    using BaseAttack::BaseAttack;

protected:
    // The projectile ends the attack when it lands. Empty when there is none to throw.
    Ref<Zarn_Projectile> Throw(Define::Objects kind) const {
        const Ref<SceneObject> object = Zarn_PrefabFactory::S->PopObject(kind);
        if (!object) {
            fsm_.aniEventHandler->OnDoneAttackAnimationCallback();
            return nullptr;
        }
        const auto projectile = object->Get<Zarn_Projectile>();
        projectile->Initialize(fsm_.owner, fsm_.sceneObject);
        projectile->DoMove(TargetTile());
        return projectile;
    }
};

class GrenadesAttack : public ThrowAttack {
public:
    using ThrowAttack::ThrowAttack;

private:
    void Strike(const AttackData& /*attackData*/) override {
        if (Throw(Define::Objects::GRENADE)) BlinkTiles(BlastArea(TargetTile()));
    }
};

class TimeBombAttack : public ThrowAttack {
public:
    using ThrowAttack::ThrowAttack;

private:
    void Strike(const AttackData& /*attackData*/) override {
        const auto bomb = Throw(Define::Objects::TIMEBOMB).As<Zarn_TimeBomb>();
        if (!bomb) return;
        bomb->StartWaitMoveCoroutine();
        BlinkTiles({TargetTile()});
    }
};

}  // namespace

std::unique_ptr<BaseAttack> AttackFactory::CreateAttackInstance(StateMachine& fsm,
                                                                Ref<Zarn_ModuleCardBase> moduleCard) {
    switch (moduleCard ? moduleCard->card : Card::NONE) {
        case Card::TELEPORT: return std::make_unique<Teleport>(fsm, moduleCard);
        case Card::CROSSFIRE: return std::make_unique<CrossFireAttack>(fsm, moduleCard);
        case Card::GRENADES: return std::make_unique<GrenadesAttack>(fsm, moduleCard);
        case Card::PERNERATE: return std::make_unique<PernerateAttack>(fsm, moduleCard);
        case Card::POWERBEAM: return std::make_unique<PowerbeamAttack>(fsm, moduleCard);
        case Card::TIMEBOMB: return std::make_unique<TimeBombAttack>(fsm, moduleCard);
        case Card::DOUBLEATTACK: return std::make_unique<DoubleAttack>(fsm, moduleCard);
        case Card::EMP: return std::make_unique<EMPAttack>(fsm, moduleCard);
        default: return std::make_unique<MeleeAttack>(fsm, moduleCard);
    }
}
